#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::UI {

/// What the scene laid out. Any of it may be missing.
struct ObjectiveParts {
    Handle<Text> TitleText, ProgressText, StepsText;
    Handle<Image> AccentImage;
    Color ActiveColor{0.95f, 0.69f, 0.2f}, CompleteColor{0.48f, 0.78f, 0.39f}, PendingColor{1, 1, 1, 0.55f};
};

/// What a scene's story wants of the player, step by step.
class ObjectiveUI : public Core::Singleton<ObjectiveUI> {
public:
    static constexpr char DefaultTitle[] = "Tujuan saat ini";

    explicit ObjectiveUI(ObjectiveParts parts) : _parts(std::move(parts)) {}

    void SetObjective(std::string_view title, std::vector<std::string> steps, int currentStep = 0);
    void SetCurrentStep(int currentStep);
    void CompleteObjective() { SetCurrentStep(Count()); }

private:
    void Awake() override;
    int Count() const { return int(_steps.size()); }
    bool IsComplete() const { return !_steps.empty() && _currentStep == Count(); }
    void Render() const;
    std::string StepLine(int index) const;

    ObjectiveParts _parts;
    std::string _title = DefaultTitle;
    std::vector<std::string> _steps;
    int _currentStep = 0;
};

} // namespace Dovi::UI
