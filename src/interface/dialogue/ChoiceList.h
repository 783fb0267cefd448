#pragma once

#include "engine/Engine.h"
#include "framework/dialogue/DialogueData.h"

#include <functional>
#include <vector>

namespace Dovi::UI {

/// In reference pixels.
struct ChoiceMetrics {
    /// Without choices, and the least with them.
    float NormalPanelHeight = 180;
    float MaxChoicePanelHeight = 460;
    float ChoiceTopReservedSpace = 78, ChoiceBottomPadding = 16;
    float ChoiceButtonSpacing = 8;
    float MinChoiceButtonHeight = 44, ChoiceButtonVerticalPadding = 16;
};

/// The column of answer buttons in the dialogue box.
class ChoiceList {
public:
    /// Makes one blank answer, the `index`th, under the container.
    using Template = std::function<Button&(RectTransform& container, int index)>;
    using Choose = std::function<void(const Dialogue::DialogueChoice&)>;

    ChoiceList(Component& host, Template buttonTemplate, Handle<RectTransform> container, const ChoiceMetrics& metrics)
        : _host(host), _choiceButtonTemplate(std::move(buttonTemplate)), _choiceButtonContainer(container),
          _metrics(metrics) {}

    void Spawn(const std::vector<Dialogue::DialogueChoice>& choices, const Choose& choose);
    void Clear();
    /// How high the panel must be to hold what is on show.
    float PanelHeight() const;
    /// Stacks the buttons and slides them in; for when the panel has that height.
    void Enter();
    /// 1, 2 and 3 press the first three answers.
    void ReadKeys();

private:
    float HeightFor(const Text* label) const;

    Component& _host;
    Template _choiceButtonTemplate;
    Handle<RectTransform> _choiceButtonContainer;
    ChoiceMetrics _metrics;
    std::vector<Handle<Button>> _spawnedChoiceButtons;
    float _contentHeight = 0;
};

} // namespace Dovi::UI
