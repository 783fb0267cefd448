/*
 * Blends one global light towards the colour for the current hour, chosen by whether the session's
 * area is listed as outdoor. The constructor applies that colour at once, and Update then closes
 * the gap each frame and passes the night flag to the town.
 */
#include "adventure/days/Sunlight.h"

#include "adventure/days/TimeOfDay.h"
#include "model/content/Lists.h"
#include "model/rules/DayLight.h"

namespace Dovi::Adventure {
namespace {

constexpr std::string_view OutdoorAreas[] = {"Depan stasiun", "Depan warung", "Halaman kos",    "Jalan Pasar",
                                             "Jalan Kafe",    "Pusat Kota",   "Kampus Cempaka", "Taman Cempaka"};
// Change per channel and second: from 0.4 to 1 takes 0.6 / 1.5 = 0.4 seconds.
constexpr float BlendSpeed = 1.5f;

} // namespace

Sunlight::Sunlight(const ChapterSession& session, TownLinks& town)
    : _session(session), _town(town), _sun(Scenes::Find<GlobalLight>()) {
    if (!_sun)
        _sun = GameObject::Create("Global Light 2D (siang-malam)").AddComponent<GlobalLight>();
    _sun->Tint = Goal();
}

Color Sunlight::Goal() const {
    return Lists::Contains(OutdoorAreas, _session.AreaName()) ? DayLight::Outdoor(CurrentHour())
                                                              : DayLight::Indoor(CurrentHour());
}

void Sunlight::Update() {
    if (!_sun)
        return;
    _town.City().SetNight(DayLight::IsNight(CurrentHour()));
    const Color goal = Goal(), now = _sun->Tint;
    // Unscaled, so the blend keeps its pace when game time is slowed or stopped.
    const float step = BlendSpeed * Time::UnscaledDelta();
    _sun->Tint = {MoveTowards(now.R, goal.R, step), MoveTowards(now.G, goal.G, step), MoveTowards(now.B, goal.B, step)};
}

} // namespace Dovi::Adventure
