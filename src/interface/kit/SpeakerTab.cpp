/*
 * Styles a speaker's name once, at construction, and from then on fits, shows or hides the tab
 * around it for each new name.
 */
#include "interface/kit/SpeakerTab.h"

#include "interface/kit/PixelSkin.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

SpeakerTab::SpeakerTab(Text& name, const Look& look) : _tab(name.Transform().Parent()), _name(name) {
    PixelSkin::StyleText(name, look.TextSize, PixelSkin::TextDark);
    name.Style.Alignment = Align::Center;
    name.Style.Wrap = false;
    name.Style.Margin = {};
    if (!_tab)
        return;
    name.Transform().Stretch(Whole);
    _tab->Place({0, 1}, {0, 0.5f}, {look.Left, 0}, look.Size);
    if (Image* frame = _tab->Owner().GetComponent<Image>()) {
        frame->Picture = PixelSkin::Tab();
        frame->Tint = Colors::White;
    }
}

void SpeakerTab::Show(std::string_view speaker) {
    constexpr float Padding = 44;
    SetText(_name, speaker);
    SetShown(_tab, !speaker.empty());
    // Padding covers both sides together: a name 100 wide gets a tab of 144, and as the text is
    // centred, 22 is left on each side.
    if (_tab && _name)
        _tab->SizeDelta.x = _name->PreferredWidth() + Padding;
}

} // namespace Dovi::UI
