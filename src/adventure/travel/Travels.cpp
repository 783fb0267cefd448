/*
 * Moves the player between areas behind a fade. A door passes the checks in Travel, then a
 * question, then BeginTravel; the phone's map goes through TeleportTo. Both end in MoveTo, which
 * updates the session when the fade calls back and then runs what the caller wants done on
 * arrival.
 */
#include "adventure/travel/Travels.h"

#include "interface/fades/SceneFadeController.h"
#include "model/content/StoryContent.h"

namespace Dovi::Adventure {

using World::SceneDoor;

void Travels::Travel(SceneDoor& door) {
    if (!_session.CanExplore())
        return;
    // The end of the demo comes before the tutorial and the locks. A building is locked only while
    // a task is current, so its title can be read without a check.
    if (_ending.DemoEndsHere(door))
        _ending.EndDemo();
    else if (_session.TutorialActive())
        _session.Toast("Selesaikan atau lewati tutorial sebelum meninggalkan stasiun", 5);
    else if (_town.BuildingLocked(door))
        _session.Toast("Belum ada urusan di sini. Selesaikan dulu: " + _session.CurrentTask()->Title, 5);
    else
        Confirm(door);
}

void Travels::Confirm(const Handle<SceneDoor>& door) {
    RectTransform& panel = _screens.Popup(CampaignActivity::Item, {0.32f, 0.36f, 0.68f, 0.64f});
    Kit::Text(panel, door->ConfirmMessage(), {0.08f, 0.46f, 0.92f, 0.86f}, 22, Skin::TextDark, Align::Center);
    _screens.Button(panel, "Ya", {0.1f, 0.14f, 0.48f, 0.38f}, [this, door] {
        _screens.CloseModal();
        BeginTravel(*door);
    });
    _screens.Button(panel, "Batal", {0.52f, 0.14f, 0.9f, 0.38f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

void Travels::BeginTravel(const SceneDoor& door) {
    // This runs once the new area is set, so both the save and the name are those of the
    // destination.
    MoveTo(*door.Destination(), door.DestinationArea(), [this] {
        // The name of the place must not hide that the way there was not saved.
        if (_session.Save(true))
            _session.Toast("Memasuki " + _session.AreaName(), 4);
        _stories.PlayStoryOnce(StoryContent::AreaIntro(_session.AreaName()));
    });
}

void Travels::TeleportTo(int area) {
    if (_session.TutorialActive())
        return _session.Toast("Selesaikan atau lewati tutorial sebelum bepergian", 4);
    if (area < 0 || std::size_t(area) >= _session.Spawns.size() || _session.InTransition)
        return;
    // Closed before the area is compared, so the map also goes away when the player picks the
    // place they are in.
    _screens.CloseModal();
    if (area == _session.State.Area)
        return _session.Toast("Kamu sudah berada di " + _session.AreaName(), 3);

    // The fade needs an object to land on, and a spawn is only a position. One object is made when
    // needed and moved for each trip.
    if (!_teleportTarget)
        _teleportTarget = GameObject::Create("Teleport target");
    _teleportTarget->SetPosition(_session.Spawns[std::size_t(area)]);
    MoveTo(*_teleportTarget, area, [this] {
        _session.Save();
        _session.Toast("Tiba di " + _session.AreaName(), 4);
    });
}

void Travels::MoveTo(GameObject& landing, int area, Action arrived) {
    const Handle fade(UI::SceneFadeController::Instance());
    fade->TransitionTo(_session.Player, _session.Player->Body(), landing, Core::CameraFollow::Instance(),
                       [this, area, arrived = std::move(arrived)] {
                           _session.InTransition = false;
                           // The area is set before the HUD is refreshed and the arrival runs, as
                           // both may read it.
                           _session.State.Area = area;
                           _session.RefreshHud();
                           arrived();
                       });
    // Keeps TeleportTo from starting a second trip until the callback above clears it.
    _session.InTransition = true;
}

} // namespace Dovi::Adventure
