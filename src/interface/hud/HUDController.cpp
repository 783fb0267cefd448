/*
 * Lays out and skins the parts of a HUD once, in Awake, then keeps their texts and sliders in step
 * with four systems. Attach runs on enable and again on every Update: where a subscription is
 * empty and its system exists, it shows the present value and subscribes for later ones. OnDisable
 * empties the subscriptions, so that the next enable starts from current values. Absent parts and
 * systems are passed over, which lets the same code serve scenes that have only some of them.
 */
#include "interface/hud/HUDController.h"

#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "framework/systems/TimeSystem.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::UI {
namespace {

using namespace Systems;

// Both span the parent's full width, at its top or bottom edge. Offsets along the top therefore
// count downwards as negative y, and those along the bottom upwards as positive y.
constexpr Anchors AlongTop{0, 1, 1, 1}, AlongBottom{0, 0, 1, 0};
constexpr float TextMargin = 14, BoxMargin = 12;

struct TextLook {
    float Size;
    Color Tint;
    Align Alignment;
};

/// `offsets` are those of the two corners from their anchors.
void PlaceText(Text* text, RectTransform& parent, Anchors anchors, Rect offsets, const TextLook& look) {
    if (!text)
        return;
    // The new parent has to be set before the stretch, because the offsets are meant from that
    // parent's corners. Bringing the text to the front keeps it above pictures already placed
    // there.
    text->Owner().SetParent(&parent.Owner());
    text->Owner().BringToFront();
    text->Transform().Pivot = Vec2(0.5f);
    text->Transform().Stretch(anchors, offsets.Min, offsets.Max);
    PixelSkin::StyleText(*text, look.Size, look.Tint);
    text->Style.Alignment = look.Alignment;
    text->Style.Margin = {};
    text->Style.Wrap = false;
}

void Skin(GameObject* object, Sprite frame, Color tint = Colors::White) {
    if (Image* image = object ? object->GetComponent<Image>() : nullptr) {
        image->Picture = frame;
        image->Tint = tint;
    }
}

void ShowShare(const Handle<Slider>& slider, const Handle<Text>& percent, float share) {
    if (slider)
        slider->SetValue(share);
    // The slider takes the share as it is, from 0 to 1, while the text is rounded to whole
    // percent: 0.456 reads "46%".
    SetText(percent, fmt::format("{}%", RoundToInt(share * 100)));
}

/// Shows the value now, and again whenever it changes.
template <class Value, class Show>
Subscription Follow(Event<Value>& changed, Value now, Show show) {
    // Showing first matters because the event only reports later changes; without this call the
    // part would keep the scene's placeholder until then.
    show(now);
    return changed.Subscribe(show);
}

} // namespace

void HUDController::Awake() {
    Skin(&Owner(), PixelSkin::Button());
    StyleDayTab();
    StyleBar(0, "Energy", _parts.EnergySlider.Get(), _parts.EnergyPercentText.Get(), EnergyColor);
    StyleBar(1, "FinancialLogic", _parts.FinancialLogicSlider.Get(), _parts.FinancialLogicPercentText.Get(),
             FinancialLogicColor);
    StyleBar(2, "ShariaCompliance", _parts.ShariaComplianceSlider.Get(), _parts.ShariaCompliancePercentText.Get(),
             ShariaColor);
    PlaceText(ChildText("BalanceHint"), *this, AlongTop, {TextMargin, -164, -TextMargin, -150},
              {9, PixelSkin::TextLight.WithAlpha(0.8f), Align::Left});
    StyleMoneyBox();
}

void HUDController::StyleDayTab() {
    if (!_parts.DayWeekText)
        return;
    RectTransform& tab = CampaignUI::Picture(*this, "DayTab", Whole, PixelSkin::Tab());
    tab.Place({0, 1}, {0, 0.5f}, {TextMargin, 2}, {190, 32});
    PlaceText(_parts.DayWeekText.Get(), tab, Whole, {}, {14, PixelSkin::TextDark, Align::Center});
}

void HUDController::StyleBar(int row, const std::string& name, Slider* slider, Text* percent, Color color) {
    if (!slider)
        return;
    // Rows are 40 apart: y is -26, -66 and -106 for rows 0, 1 and 2. The label takes the 14 below
    // y and the slider the span from 16 to 38 below it, so row 2 ends at -144, just above the
    // balance hint, which starts at -150.
    const float y = -26 - 40 * float(row);
    PlaceText(ChildText(name + "Label"), *this, AlongTop, {TextMargin, y - 14, -TextMargin, y},
              {12, PixelSkin::TextLight, Align::Left});

    slider->Transform().Pivot = {0.5f, 1};
    slider->Transform().Stretch(AlongTop, {BoxMargin, y - 38}, {-BoxMargin, y - 16});
    Skin(slider->Owner().FindChild("Background"), PixelSkin::Slot());
    if (slider->Fill) {
        // The fill's parent is inset to leave a rim of the slot visible around the bar. When the
        // fill hangs directly on the slider, that parent is the slider itself, and an inset would
        // overwrite the stretch set above.
        if (RectTransform* well = slider->Fill->Parent(); well && well != &slider->Transform())
            well->Inset(3);
        Skin(&slider->Fill->Owner(), PixelSkin::BarFill(), color);
    }
    PlaceText(percent, *slider, Whole, {}, {12, PixelSkin::TextDark, Align::Center});
}

void HUDController::StyleMoneyBox() {
    if (!_parts.MoneyText)
        return;
    constexpr Rect Insets{10, 0, -10, 0};
    RectTransform& box = CampaignUI::Picture(*this, "MoneyBox", Whole, PixelSkin::Slot());
    box.Pivot = {0.5f, 0};
    // The box is 32 high and starts 12 above the panel's bottom edge. Amount and label both fill
    // it with the same insets and stay apart by aligning to opposite sides.
    box.Stretch(AlongBottom, {BoxMargin, 12}, {-BoxMargin, 44});
    PlaceText(_parts.MoneyText.Get(), box, Whole, Insets, {16, PixelSkin::TextDark, Align::Right});
    PlaceText(ChildText("MoneyLabel"), box, Whole, Insets, {13, PixelSkin::Accent, Align::Left});
}

Text* HUDController::ChildText(std::string_view name) const {
    const GameObject* child = Owner().FindChild(name);
    // Null when the child or its Text is absent, which PlaceText accepts, so callers pass the
    // result straight on.
    return child ? child->GetComponent<Text>() : nullptr;
}

void HUDController::Attach() {
    if (TimeSystem* clock = _timeSystem ? nullptr : TimeSystem::Instance()) {
        // The callback keeps the clock as a plain pointer, and so relies on the subscription
        // ending with the clock.
        const auto showDay = [this, clock] { SetText(_parts.DayWeekText, clock->GetFormattedDay()); };
        showDay();
        _timeSystem = clock->OnMinuteChanged.Subscribe(showDay);
    }
    if (EnergySystem* energy = _energySystem ? nullptr : EnergySystem::Instance())
        _energySystem = Follow(energy->OnEnergyChanged, energy->EnergyPercent01(), [this](float share) {
            ShowShare(_parts.EnergySlider, _parts.EnergyPercentText, share);
        });
    if (CurrencySystem* money = _currencySystem ? nullptr : CurrencySystem::Instance())
        _currencySystem = Follow(money->OnMoneyChanged, money->CurrentMoney(), [this](int amount) {
            SetText(_parts.MoneyText, CurrencySystem::FormatRupiah(amount));
        });
    // The first subscription stands for both, since the two are always made and reset together.
    if (ScoreSystem* score = _scoreSystem[0] ? nullptr : ScoreSystem::Instance()) {
        _scoreSystem[0] = Follow(score->OnFinancialLogicChanged, score->FinancialLogicPercent01(), [this](float share) {
            ShowShare(_parts.FinancialLogicSlider, _parts.FinancialLogicPercentText, share);
        });
        _scoreSystem[1] =
            Follow(score->OnShariaComplianceChanged, score->ShariaCompliancePercent01(), [this](float share) {
                ShowShare(_parts.ShariaComplianceSlider, _parts.ShariaCompliancePercentText, share);
            });
    }
}

void HUDController::OnDisable() {
    for (Subscription* system : {&_timeSystem, &_energySystem, &_currencySystem, &_scoreSystem[0], &_scoreSystem[1]})
        system->Reset();
}

} // namespace Dovi::UI
