/*
 * Lists the texts and buttons on screen as plain records. Texts come from the visible world
 * renderers, then from the canvas walk; buttons come from those that `Focus` can reach. Both lists
 * end with the items of `GuiLayer`, and all areas pass through `FromTop`.
 */
#include "engine/platform/Inspection.h"

#include "engine/Engine.h"
#include "engine/ui/GuiLayer.h"

namespace Dovi::Engine::Inspection {
namespace {

constexpr float GuiTextSize = 13;

// The engine measures y upwards, so the edges change places: on a screen 100 high, 10 to 30
// becomes 70 to 90.
Rect FromTop(Rect area) {
    return {area.Min.x, Screen::Size().y - area.Max.y, area.Max.x, Screen::Size().y - area.Min.y};
}

std::string LabelOf(const Button& button) {
    // The check on `PointerTarget::Above` passes over a text that belongs to another target inside
    // this button.
    for (const Text* text : button.Owner().GetComponentsInChildren<Text>())
        if (text->IsEnabled() && text->CharacterCount() > 0 && PointerTarget::Above(&text->Owner()) == &button.Owner())
            return text->Plain();
    return button.Owner().Name;
}

} // namespace

std::vector<SeenText> Texts() {
    std::vector<SeenText> texts;
    const WorldView view = CurrentWorldView();
    for (const WorldRenderer* renderer : VisibleRenderers(view))
        if (const auto* text = dynamic_cast<const WorldText*>(renderer)) {
            const TextBlock& block = text->Arranged(view);
            texts.push_back({block.Plain(), FromTop(text->ScreenBounds(view)), block.DrawnSize() / Screen::Scale(),
                             block.Fits(), true});
        }

    for (const CanvasWalk::Entry& entry : CanvasWalk::Run()) {
        const auto* text = dynamic_cast<const Text*>(entry.Shown);
        // Empty and fully transparent texts cannot be seen, so they are left out.
        if (!text || text->CharacterCount() == 0 || entry.DrawnColor().A <= 0)
            continue;
        const TextBlock& block = text->Arranged(entry.Layout.Local.Size());
        // The block is arranged in local units, so the canvas scale comes in here. A size of 20 at
        // a canvas scale of -1.5 and a screen scale of 2 gives 15; a mirrored text still has a
        // positive size.
        const float size = block.DrawnSize() * std::abs(entry.Layout.ToScreen.Scale.y) / Screen::Scale();
        texts.push_back({block.Plain(), FromTop(entry.Layout.ScreenRect()), size, block.Fits()});
    }

    for (const GuiLayer::Item& item : Shared<GuiLayer>().Items)
        texts.push_back({item.Label, FromTop(item.Area), GuiTextSize});
    return texts;
}

std::vector<SeenButton> Buttons() {
    const GuiLayer& gui = Shared<GuiLayer>();
    std::vector<SeenButton> buttons;
    // A button whose centre lies under the GUI is left out, even if its edges show.
    for (const Button* button : Focus::ReachableButtons())
        if (const Rect area = button->Transform().ScreenRect(); !gui.Covers(area.Center())) {
            const bool usable = button->IsUsable();
            buttons.push_back({LabelOf(*button), FromTop(area), usable, button == Focus::Current(),
                               usable && button->IgnoresPresses()});
        }
    for (const GuiLayer::Item& item : gui.Items)
        if (item.IsButton)
            buttons.push_back({item.Label, FromTop(item.Area)});
    return buttons;
}

} // namespace Dovi::Engine::Inspection
