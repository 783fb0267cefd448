#include "adventure/ChapterFeatures.h"

#include "adventure/bag/Hotbar.h"

namespace Dovi::Adventure {
namespace {

RectTransform& AddSafeLayer(RectTransform& canvas, std::string name) {
    return canvas.AddChild(std::move(name)).Owner().AddComponent<SafeAreaFitter>();
}

HudLinks LinkHud(ChapterFeatures& chapter, Sprite routeArrow) {
    return {.OpenPhone = [&] { chapter.Handset.OpenPhone(); },
            .OpenBag = [&] { chapter.Bag.Bag(); },
            .OpenJournal = [&] { chapter.Book.Journal(0); },
            .Pause = [&] { chapter.Pausing.Pause(); },
            .PingObjective = [&] { chapter.Guide.PingObjective(); },
            .ObjectiveLine =
                [&] {
                    return chapter.Session.TutorialActive() ? chapter.Coach.ObjectiveLine()
                                                            : chapter.Tasks.ObjectiveLine();
                },
            .RouteArrow = routeArrow};
}

} // namespace

// clang-format off
ChapterFeatures::ChapterFeatures(Component& owner, RectTransform& canvas, const ChapterSetup& setup, AdventureState state)
    : Session(owner, std::move(state), setup.Centers, setup.Spawns),
      Town(Session),
      HudLayer(AddSafeLayer(canvas, "Safe Area")),
      ScreenLayer(canvas.AddChild("Screens")),
      ToastLayer(AddSafeLayer(canvas, "Toasts")),
      Modal(Session, ScreenLayer),
      Notices(Session, ToastLayer),
      Talk(Session, Modal, setup.Cast),
      Stories(Session, Modal, setup.Cast),
      Display(Session, Modal, HudLayer, LinkHud(*this, setup.InteractionArrow)),
      Touch(Session, Display),
      Coach(Session, Modal, Talk, Display, Touch),
      Boards(Session, Modal, setup.PromotionIcon),
      Items(Session),
      Bag(Session, Modal),
      Days(Session, Modal, Talk, Stories),
      Sun(Session, Town),
      Residents(Session, Town, setup.Cast),
      Closing(Session, Modal, Stories, [this] { Book.Journal(0); }),
      Encounters(Session, Modal, [this, &setup](GameObject& host) -> auto& {
          return setup.StartEncounter(host, [this] { Pausing.Pause(); });
      }),
      Tasks(Session, Talk, Stories, Boards, Encounters, Closing),
      Quests(Session, Modal, Talk, Stories, Boards, Tasks, Days),
      Guide(Session, Display, Routes, setup.InteractionArrow),
      Journeys(Session, Modal, Stories, Town, Closing),
      Book(Session, Modal),
      Handset(Session, Modal, Town, Stories, Journeys,
              {.Bag = [this] { Bag.Bag(); }, .Journal = [this] { Book.Journal(0); }, .Settings = [this] { Pausing.Pause(); }}),
      Pausing(Session, Modal, Display, Touch, Encounters) {
    Display.OnBuilt.Add([this](RectTransform& hud) { hud.AddChild("Hotbar").Owner().AddComponent<Hotbar>(Session, Bag); });
}
// clang-format on

} // namespace Dovi::Adventure
