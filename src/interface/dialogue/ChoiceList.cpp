/*
 * Builds a column of answer buttons, measures it for the panel and lets mouse or number keys
 * choose. Spawn adds buttons and sums up their heights, PanelHeight turns the sum into a panel
 * size, and Enter lays the column out and animates it once the panel has that size. Clear must
 * come before a new set of choices, since Spawn appends to what is there.
 */
#include "interface/dialogue/ChoiceList.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

#include <array>

namespace Dovi::UI {
namespace {

Routine SlideIn(Handle<CanvasGroup> answer, float delay) {
    constexpr float Duration = 0.26f;
    // The resting place is read when the routine starts, so the layout must be done by then.
    const Vec2 startOffset(-46, -12), rest = answer->Transform().Position;
    answer->Alpha = 0;
    if (delay > 0)
        co_await Seconds(delay);
    co_await Tween(Duration, [&](float t) {
        // The button can be destroyed while the slide runs, so each step checks the handle.
        if (!answer)
            return;
        answer->Transform().Position = rest + startOffset * (1 - Ease::OutCubic(t));
        // Fully opaque halfway through the slide.
        answer->Alpha = Clamp01(2 * t);
    });
}

} // namespace

void ChoiceList::Spawn(const std::vector<Dialogue::DialogueChoice>& choices, const Choose& choose) {
    if (!_choiceButtonTemplate || !_choiceButtonContainer)
        return;
    for (const Dialogue::DialogueChoice& choice : choices) {
        Button& button = _choiceButtonTemplate(*_choiceButtonContainer, int(_spawnedChoiceButtons.size()));
        PixelSkin::StyleButton(button);
        // The choice is copied, so the button does not depend on the caller's list staying alive.
        button.OnClick.Add([choose, choice] { choose(choice); });

        Text* label = button.Owner().GetComponentInChildren<Text>();
        if (label)
            label->SetText(choice.ChoiceText);
        // Measured after the text is set, since the wrapped text decides the height.
        const float height = HeightFor(label);
        if (auto* element = button.Owner().GetComponent<LayoutElement>())
            element->PreferredHeight = height;

        // Spacing goes only between buttons: three of 44 with gaps of 8 make 148.
        _contentHeight += height + (_spawnedChoiceButtons.empty() ? 0 : _metrics.ChoiceButtonSpacing);
        _spawnedChoiceButtons.push_back(button);
    }
}

float ChoiceList::HeightFor(const Text* label) const {
    if (!label)
        return _metrics.MinChoiceButtonHeight;
    constexpr float LeastTextWidth = 40;
    const float margins = label->Style.Margin.Left + label->Style.Margin.Right;
    // A container with little or no width yet would wrap the text into a very tall column, so at
    // least 40 is left for text.
    const float width = std::max(_choiceButtonContainer->Size().x, LeastTextWidth + margins);
    return std::max(_metrics.MinChoiceButtonHeight,
                    label->PreferredHeight(width) + _metrics.ChoiceButtonVerticalPadding);
}

void ChoiceList::Clear() {
    for (const Handle<Button>& button : std::exchange(_spawnedChoiceButtons, {}))
        if (button)
            button->Owner().Destroy();
    _contentHeight = 0;
}

float ChoiceList::PanelHeight() const {
    const float wanted = _metrics.ChoiceTopReservedSpace + _contentHeight + _metrics.ChoiceBottomPadding;
    // A content of 148 asks for 78 + 148 + 16 = 242. A single button of 44 asks for 138 and gets
    // the normal 180; long lists stop at the maximum.
    return std::min(std::max(wanted, _metrics.NormalPanelHeight), _metrics.MaxChoicePanelHeight);
}

void ChoiceList::Enter() {
    constexpr float Stagger = 0.055f;
    if (_spawnedChoiceButtons.empty())
        return;
    // Arranged before any slide starts, because SlideIn takes the current position as its goal.
    if (auto* column = _choiceButtonContainer->Owner().GetComponent<VerticalLayout>())
        column->Arrange();
    if (CampaignUI::ReducedMotion())
        return;
    // Each answer starts 0.055 seconds after the one above, the third at 0.11.
    for (std::size_t i = 0; i < _spawnedChoiceButtons.size(); ++i)
        _host.StartRoutine(SlideIn(_spawnedChoiceButtons[i]->Owner().GetOrAddComponent<CanvasGroup>(), Stagger * i));
}

void ChoiceList::ReadKeys() {
    constexpr std::array Keys{Key::Digit1, Key::Digit2, Key::Digit3};
    for (std::size_t i = 0; i < std::min(Keys.size(), _spawnedChoiceButtons.size()); ++i)
        if (Button* button = _spawnedChoiceButtons[i].Get(); button && Input::TakePress(Keys[i]))
            return button->Click();
}

} // namespace Dovi::UI
