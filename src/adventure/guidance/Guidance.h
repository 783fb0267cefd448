#pragma once

#include "adventure/guidance/DoorRoutes.h"
#include "adventure/hud/Hud.h"
#include "adventure/points/AdventurePoint.h"
#include "interface/effects/FloatingPrompt.h"

namespace Dovi::Adventure {

/// Shows the way to what the player should do next: the HUD's guide line, the arrow in the world and the target's
/// label. It works the way out when the game says that something changed, so a frame of walking costs next to nothing.
class Guidance {
public:
    /// The arrow is white and points up.
    Guidance(ChapterSession& session, Hud& hud, DoorRoutes& routes, Sprite arrow);

    /// Once every point exists, the residents' too.
    void Bind(const std::vector<AdventurePoint*>& points) { _points.assign(points.begin(), points.end()); }

    void Update();

    /// Names the task, and marks for a while the door that leads to it.
    void PingObjective();

    /// What the guide line leads to: the target, or the next door towards it.
    GameObject* Guide() const { return _guide.Get(); }

    /// What the arrow in the world stands over.
    GameObject* Marked() const { return _marked.Get(); }

private:
    struct Goal {
        AdventurePoint* Point = nullptr;
        int Area = -1;
    };

    void Refresh();
    Goal CurrentGoal() const;
    Goal CaseGuideTarget() const;
    AdventurePoint* FindPoint(std::string_view target, int area) const;
    void ShowGuide();
    void ShowLabel() const;
    void MarkObjective(GameObject* target);
    void PlaceMarker();

    ChapterSession& _session;
    Hud& _hud;
    DoorRoutes& _routes;
    Sprite _arrow;
    std::vector<Handle<AdventurePoint>> _points;

    Handle<GameObject> _guide, _marked;
    Handle<WorldText> _label;
    bool _guideIsDoor = false;
    std::string _guideName, _line;
    Handle<UI::FloatingPrompt> _objectivePing;
    Vec2 _overTarget{0}, _underTarget{0};
    std::optional<bool> _markerIsUnder;
    double _pingUntil = 0;
    Subscription _refreshing;
};

} // namespace Dovi::Adventure
