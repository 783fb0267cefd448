#pragma once

#include "engine/Engine.h"

// A scene may leave out any part of a view. These do nothing for a part that is absent.
namespace Dovi::UI {

/// The button runs `action` for as long as `view` lives.
inline void Wire(Component& view, const Handle<Button>& button, std::function<void()> action) {
    if (button)
        view.Listen(button->OnClick, std::move(action));
}

inline void SetShown(const Handle<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

template <std::derived_from<Component> Part>
void SetShown(const Handle<Part>& part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

inline void SetText(const Handle<Text>& text, std::string_view content) {
    if (text)
        text->SetText(content);
}

} // namespace Dovi::UI
