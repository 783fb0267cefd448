/*
 * Keeps an objective's title, steps and progress, and rewrites all of the scene's texts after each
 * change. SetObjective stores the title and steps and hands over to SetCurrentStep, which clamps
 * the index and renders. The index is also the number of finished steps, so it may equal the step
 * count, which means complete.
 */
#include "interface/hud/ObjectiveUI.h"

#include "base/Utf8.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::UI {
namespace {

std::string Colored(Color color, std::string_view text) {
    const Color32 bytes = color.ToBytes();
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", bytes.R, bytes.G, bytes.B, bytes.A, text);
}

} // namespace

void ObjectiveUI::Awake() {
    if (ClaimFirst())
        Render();
}

void ObjectiveUI::SetObjective(std::string_view title, std::vector<std::string> steps, int currentStep) {
    _title = Utf8::Trim(title).empty() ? DefaultTitle : title;
    _steps = std::move(steps);
    // This comes after the steps are replaced, because the clamp uses the new count: 5 asked of 3
    // steps becomes 3.
    SetCurrentStep(currentStep);
}

void ObjectiveUI::SetCurrentStep(int currentStep) {
    _currentStep = std::clamp(currentStep, 0, Count());
    Render();
}

void ObjectiveUI::Render() const {
    const Color accent = IsComplete() ? _parts.CompleteColor : _parts.ActiveColor;
    SetText(_parts.TitleText, _title);
    // An objective without steps is never complete, and its progress stays blank instead of
    // reading "0/0".
    SetText(_parts.ProgressText, IsComplete()     ? "SELESAI"
                                 : _steps.empty() ? ""
                                                  : fmt::format("{}/{}", _currentStep, Count()));
    if (_parts.ProgressText)
        _parts.ProgressText->Tint = accent;
    if (_parts.AccentImage)
        _parts.AccentImage->Tint = accent;

    std::string lines;
    for (int index = 0; index < Count(); ++index)
        lines += (index > 0 ? "\n" : "") + StepLine(index);
    SetText(_parts.StepsText, lines);
}

std::string ObjectiveUI::StepLine(int index) const {
    const std::string& step = _steps[std::size_t(index)];
    // With three steps and the index at 1, step 0 is ticked, step 1 is bold and step 2 is pending.
    if (index < _currentStep)
        return Colored(_parts.CompleteColor, "[OK] " + step);
    if (index == _currentStep)
        return Colored(_parts.ActiveColor, "<b>> " + step + "</b>");
    return Colored(_parts.PendingColor, "[ ] " + step);
}

} // namespace Dovi::UI
