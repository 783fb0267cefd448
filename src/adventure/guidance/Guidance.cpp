/*
 * Turns the session's current task, tutorial step or open case into one goal, and points the
 * player at it. Refresh runs when the session reports a change and settles what to guide to: the
 * point itself if it is in this area, otherwise the next door on the route. Update runs each frame
 * and only follows that choice, with the HUD line, the label and the arrow. The two meet in the
 * guide, label and marked handles, which Refresh replaces and Update reads.
 */
#include "adventure/guidance/Guidance.h"

#include "adventure/tutorial/TutorialCoach.h"
#include "model/content/CaseContent.h"

namespace Dovi::Adventure {
namespace {

constexpr float PingSeconds = 6;
constexpr Color MarkerColor = Color::Hex(0xFFA41E);

/// Clear of the names and marks that already stand over the target.
float MarkerHeight(const GameObject& target, bool isDoor) {
    constexpr float Least = 1.15f, Clearance = 0.6f;
    float height = Least;
    // The labels are looked for on the whole figure around the point. One that stands 1.5 above
    // the target puts the arrow at 2.1, while one at 0.3 would give 0.9 and leaves the least
    // height, 1.15.
    if (const GameObject* figure = isDoor ? nullptr : target.Parent())
        for (const WorldText* label : figure->GetComponentsInChildren<WorldText>())
            height = std::max(height, label->Owner().Position().y - target.Position().y + Clearance);
    return height;
}

constexpr float MarkerSize = 0.52f, UnderTarget = 0.8f;

/// Larger and brighter than the arrows over the entrances, which it must stand out from.
UI::FloatingPrompt& CreateMarker(Sprite picture) {
    constexpr int Order = 8030;
    constexpr float Height = MarkerSize;
    GameObject& marker = GameObject::Create("Penanda tujuan");
    // Scales any picture to the same height in the world, whatever its own size.
    marker.SetLocalScale(Height / picture.Bounds().Height());
    // The picture points up, so half a turn makes it point down at the target.
    marker.SetLocalRotation(180);
    auto& arrow = marker.AddComponent<SpriteRenderer>(picture, Order);
    arrow.Tint = MarkerColor;
    arrow.Lit = false;
    return marker.AddComponent<UI::FloatingPrompt>();
}

} // namespace

Guidance::Guidance(ChapterSession& session, Hud& hud, DoorRoutes& routes, Sprite arrow)
    : _session(session), _hud(hud), _routes(routes), _arrow(arrow),
      _refreshing(session.OnChanged.Subscribe([this] { Refresh(); })) {}

void Guidance::Refresh() {
    const Goal goal = CurrentGoal();
    // A goal without a known area has -1, so it counts as elsewhere and the route search decides
    // whether anything is shown.
    const bool isHere = goal.Area == _session.State.Area;
    for (const Handle<AdventurePoint>& point : _points)
        if (point && point->Label) {
            point->Label->SetText(point->Target);
            // Of all the labels only the goal's is left on, and only in its own area. ShowLabel
            // may then hide it for a while.
            point->Label->Owner().SetActive(isHere && point == goal.Point);
        }

    _label = isHere && goal.Point ? goal.Point->Label : nullptr;
    _guide = nullptr;
    _guideIsDoor = !isHere;
    if (isHere && goal.Point) {
        _guide = goal.Point->Owner();
        _guideName = AdventurePoint::PointName(goal.Point->Target);
    } else if (const World::SceneDoor* door = _routes.NextDoor(_session.State.Area, goal.Area)) {
        _guide = door->Owner();
        _guideName = "Pintu ke " + _session.AreaName(door->DestinationArea());
    }

    // The marker is placed afresh, as the labels under it may have changed.
    _marked = nullptr;
}

Guidance::Goal Guidance::CurrentGoal() const {
    if (_session.TutorialActive())
        return _session.State.TutorialStep == TutorialCoach::Use ? Goal{FindPoint(TutorialCoach::TutorialTarget, 0), 0}
                                                                 : Goal();
    const AdventureTask* task = _session.CurrentTask();
    if (!task)
        return {};
    return _session.WaitingForCases(task) ? CaseGuideTarget() : Goal{FindPoint(task->Target, task->Area), task->Area};
}

Guidance::Goal Guidance::CaseGuideTarget() const {
    const SideQuestRules::OpenStep open = _session.OpenCaseStep();
    // With no case step open, the way leads to the bed.
    const std::string target = open ? open.Step->Target : CaseContent::Bed;
    for (const Handle<AdventurePoint>& point : _points)
        if (point && point->Target == target)
            return {point.Get(), point->Area};
    return {};
}

AdventurePoint* Guidance::FindPoint(std::string_view target, int area) const {
    AdventurePoint* resident = nullptr;
    for (const Handle<AdventurePoint>& point : _points) {
        // Optional points do not stand in for a task's target, even when their names match.
        if (!point || point->Area != area || point->Optional)
            continue;
        if (point->Target == target)
            return point.Get();
        // An exact match wins wherever it stands in the list, so the first match by name is only
        // kept until the loop has ended.
        if (!resident && AdventurePoint::PointName(point->Target) == target)
            resident = point.Get();
    }
    return resident;
}

void Guidance::Update() {
    const bool hasGuide = _guide && _guide->IsActive();
    if (hasGuide)
        ShowGuide();
    else
        _hud.HideGuide();
    ShowLabel();
    // A point is marked all the time, but a door only for the seconds after a ping. The guide line
    // shows the door meanwhile.
    MarkObjective(hasGuide && (!_guideIsDoor || Time::UnscaledNow() < _pingUntil) ? _guide.Get() : nullptr);
}

void Guidance::ShowGuide() {
    struct Bearing {
        const char* Word;
        float Degrees;
    };
    const Vec2 d = _guide->Position() - _session.PlayerPosition();
    // The longer axis decides: an offset of (3, -2) reads "Kanan" at -90 degrees. Equal distances
    // count as vertical, and no distance at all reads "Bawah".
    const Bearing bearing = std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? Bearing{"Kanan", -90} : Bearing{"Kiri", 90})
                                                          : (d.y > 0 ? Bearing{"Atas", 0} : Bearing{"Bawah", 180});
    // The line is a member so that its storage is reused from frame to frame.
    _hud.ShowGuide(_line.assign(bearing.Word).append("  •  ").append(_guideName), bearing.Degrees);
}

void Guidance::ShowLabel() const {
    // Within reach the prompt names the target, and the label would lie under the keycap over the player's head.
    const Collider* inReach = _session.Player->InteractionTarget();
    const auto* point = inReach ? inReach->Owner().GetComponentInParents<AdventurePoint>() : nullptr;
    if (_label)
        _label->Owner().SetActive(!point || point->Label.Get() != _label.Get());
}

void Guidance::MarkObjective(GameObject* target) {
    if (target && !_objectivePing)
        _objectivePing = CreateMarker(_arrow);
    // Heights are measured once for each new target. Refresh clears the mark to force this, and so
    // does a frame without a target.
    if (target && _marked != target) {
        _overTarget = target->Position() + Vec2(0, MarkerHeight(*target, _guideIsDoor));
        _underTarget = target->Position() - Vec2(0, UnderTarget);
        // Forgetting the side makes PlaceMarker move the arrow even if the new target needs the
        // same side as the old one.
        _markerIsUnder.reset();
    }
    if (target)
        PlaceMarker();
    // Within reach the prompt names the target, and the arrow would cover it or the player beside it.
    const Collider* inReach = _session.Player->InteractionTarget();
    const bool reached = target && inReach && inReach->Owner().IsWithin(*target);
    if (_objectivePing)
        _objectivePing->Owner().SetActive(target && !reached);
    _marked = target;
}

void Guidance::PlaceMarker() {
    // A target at the top of a room, or behind the status board, would have the arrow under the HUD, or above the
    // screen, until the camera comes up to it. Meanwhile it stands under the target and points up at it.
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The place over the target is what gets tested, even while the arrow stands under it. Its own
    // position thus cannot make it flip back and forth.
    const Rect over = Rect::FromCenter(camera->WorldToScreen(_overTarget), Vec2(MarkerSize * camera->PixelsPerUnit()));
    const bool under = over.Max.y > Screen::Size().y || _hud.Covers(over);
    // Moved only when the side changes, which leaves the prompt's own motion alone in between.
    if (_markerIsUnder == under)
        return;
    _markerIsUnder = under;
    const Vec2 place = under ? _underTarget : _overTarget;
    _objectivePing->SetBasePosition(place);
    _objectivePing->Owner().SetPosition(place);
    _objectivePing->Owner().SetLocalRotation(under ? 0.f : 180.f);
}

void Guidance::PingObjective() {
    const AdventureTask* task = _session.CurrentTask();
    if (_session.TutorialActive())
        return _session.Toast("Selesaikan tutorial dulu", 4);
    if (!task)
        return _session.Toast("Semua tugas bab ini sudah selesai", 4);
    // Update compares against the same unscaled clock. For a target in this area the ping adds
    // only the message, as its arrow already shows.
    _pingUntil = Time::UnscaledNow() + PingSeconds;
    _session.Toast("Tujuan: " + task->Title, 5);
}

} // namespace Dovi::Adventure
