#pragma once

#include "adventure/screens/ScreenKit.h"
#include "adventure/session/ChapterSession.h"

namespace Dovi::Adventure {

/// The chapter's one line of notice: over the world, or under the card of an open screen. A new one replaces the last.
class Toasts {
public:
    Toasts(ChapterSession& session, RectTransform& layer);

    /// Empties a notice whose time is up.
    void Expire();

    /// Puts the notice where the screen has room for it.
    void Arrange();

private:
    void Show(const std::string& message, float seconds);

    ChapterSession& _session;
    Handle<Image> _plate;
    Handle<Text> _toast;
    double _toastUntil = 0;
    std::optional<bool> _arrangedForScreen;
    Subscription _listening;
};

} // namespace Dovi::Adventure
