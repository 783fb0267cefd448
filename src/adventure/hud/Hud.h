#pragma once

#include "adventure/hud/HintPlate.h"
#include "adventure/hud/StatusBoard.h"
#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// What the HUD's buttons do, and where its objective line comes from.
struct HudLinks {
    Action OpenPhone, OpenBag, OpenJournal, Pause, PingObjective;
    std::function<std::string()> ObjectiveLine;
    Sprite RouteArrow;
};

/// What is always at hand while exploring. It hides for conversations, stories and fights.
class Hud {
public:
    enum class Icon { Phone, Bag, Journal, Pause };

    Hud(ChapterSession& session, Screens& screens, RectTransform& layer, HudLinks links);

    /// Builds it anew, as after a changed setting.
    void BuildHud();

    /// Other features add their own pieces to the fresh root.
    Event<RectTransform&> OnBuilt;

    void UpdateVisibility();

    /// An objective line: the tag in the accent colour, then the title.
    static std::string Objective(std::string_view tag, std::string_view title);

    void SetPrompt(std::string_view text) { _prompt->Show(text); }

    /// The arrow points up, turned by `degrees`.
    void ShowGuide(std::string_view line, float degrees) { _guide->Show(line, degrees); }
    void HideGuide() { _guide->Show(""); }

    StatusBoard& Status() const { return *_status; }
    RectTransform& ObjectivePanel() const { return *_objective->Transform().Parent(); }

    /// Whether the objective panel or the status board lies over any of this part of the screen.
    bool Covers(const Rect& area) const;
    RectTransform& IconOf(Icon icon) const { return *_hudIcons[std::size_t(icon)]; }

private:
    void BuildObjective();
    /// Gives the objective panel its width for the screen as it is now, and answers it.
    float FitObjective();
    void SetObjectiveLine();
    void IconButton(Icon icon, std::string_view name, Sprite picture, const Action& click);

    ChapterSession& _session;
    Screens& _screens;
    Handle<RectTransform> _layer;
    HudLinks _links;

    Handle<RectTransform> _hud;
    Handle<StatusBoard> _status;
    Handle<Text> _objective;
    float _objectiveRoom = 0;
    Handle<HintPlate> _guide, _prompt;
    std::array<Handle<Button>, 4> _hudIcons;
    Subscription _refreshing;
};

} // namespace Dovi::Adventure
