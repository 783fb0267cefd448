#pragma once

#include "encounters/rules/BattleSession.h"
#include "encounters/view/EncounterScreen.h"

namespace Dovi::Battle {

/// The exchange with the lender of an instant loan. The screen is built anew after every move.
class BattleEncounterController : public EncounterScreen {
public:
    std::optional<BattleEncounterDefinition> Definition;

    /// Throws std::logic_error when the definition is missing or invalid.
    void Begin();

    /// There is none before `Begin`.
    const std::optional<BattleSession>& Session() const { return _session; }

    void Choose(int index);
    void Continue();
    void Retry();

private:
    void Render();
    void RenderStanding(RectTransform& panel);
    void RenderOffer(RectTransform& panel);
    void RenderResponses(RectTransform& panel);
    void RenderFeedback(RectTransform& panel);
    Engine::Button& Button(RectTransform& parent, std::string_view label, float y, std::function<void()> action);

    std::optional<BattleSession> _session;
    double _opened = 0;
};

} // namespace Dovi::Battle
