/*
 * Builds a health bar from two sliders on one track: the fill jumps to the new health at once,
 * while the pale one behind it waits and then follows. Show sets the fill and starts the wait, and
 * Update moves the pale one.
 */
#include "encounters/view/HealthBar.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Battle {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;

constexpr float DrainDelay = 0.3f, DrainSpeed = 0.7f;
constexpr Color Empty = Color::Hex(0x2a1a24);

Slider& AddFill(RectTransform& track, std::string name, Color color, float value) {
    Image& fill = Kit::Picture(track, std::move(name), Whole, Skin::BarFill());
    fill.Tint = color;
    auto& slider = track.Owner().AddComponent<Slider>(fill);
    slider.SetValue(value);
    return slider;
}

} // namespace

HealthBar& HealthBar::Add(RectTransform& parent, Anchors anchors, std::string_view label, Color color, int health,
                          int maximum) {
    Image& frame = Kit::Picture(parent, std::string(label) + " bar", anchors, Skin::Tab());
    RectTransform& track = Kit::Panel(frame, "Track", Whole, Empty).Transform().Inset(2 * Skin::PixelScale);
    auto& bar = frame.Owner().AddComponent<HealthBar>();
    bar._maximum = float(maximum);
    // Added before the fill so that it lies beneath, and only the part beyond the fill shows.
    bar._lost = AddFill(track, "Lost", Skin::TextLight, float(health) / bar._maximum);
    bar._fill = AddFill(track, "Fill", color, float(health) / bar._maximum);

    Text& caption = Kit::Text(frame, label, Whole, 17);
    caption.Style.Margin = {14, 0, 14, 0};
    caption.Style.OutlineWidth = 0.28f;
    caption.Style.OutlineColor = Empty;
    return bar;
}

void HealthBar::Show(int health) {
    const float share = float(health) / _maximum;
    // Compared with the old value before it is replaced. Only a loss starts the wait, and a
    // further loss starts it afresh.
    if (share < _fill->Value())
        _drainDelay = DrainDelay;
    _fill->SetValue(share);
}

void HealthBar::Update() {
    _drainDelay -= Time::UnscaledDelta();
    // Falling from full to 0.82, the pale part holds for 0.3 seconds, then takes about 0.26 more
    // to catch up.
    if (_drainDelay <= 0)
        _lost->SetValue(MoveTowards(_lost->Value(), _fill->Value(), DrainSpeed * Time::UnscaledDelta()));
}

} // namespace Dovi::Battle
