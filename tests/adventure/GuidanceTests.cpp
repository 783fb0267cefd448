/*
 * Checks that the guide leads the player to what the rules want next. Autoplay plays a chapter up
 * to a task without the screen, the resulting state is opened in the game, and the guide is
 * followed from door to door until it marks a point in the player's own area. One suite does this
 * by placing the player in each area throughout the chapters; the other tests walk, answer door
 * questions and measure labels and the arrow against the HUD. The helpers read the live session,
 * so a state must be opened first.
 */
#include "framework/systems/TimeSystem.h"
#include "model/Autoplay.h"
#include "model/content/CaseContent.h"
#include "support/ChapterTest.h"

#include <set>

namespace Dovi::Adventure {
namespace {

using World::SceneDoor;

class Guide : public Testing::ChapterTest {
protected:
    static ChapterFeatures& Chapter() { return *Game().Features(); }
    // Null when there is no guide or when it points at something other than a door. The loops
    // below take that as the sign that the player is in the right area.
    static SceneDoor* GuidedDoor() {
        GameObject* guide = Chapter().Guide.Guide();
        return guide ? guide->GetComponent<SceneDoor>() : nullptr;
    }

    void OpenAt(std::string_view taskId, std::string_view area) {
        // The digit after the first letter picks the chapter, so "c1.meal" starts chapter 1. Ids
        // with a chapter of two digits would not work here.
        Autoplay play{StartOf(taskId[1] - '0')};
        play.UpTo(taskId);
        const auto& areas = play.Content().Areas;
        // A name that is not in the list gives the index one past the last area, so the spelling
        // must match exactly.
        play.State.Area = int(std::find(areas.begin(), areas.end(), area) - areas.begin());
        Open(play.State);
    }

    // Places the player without walking. The frames let the session take in the new area before a
    // caller reads the guide.
    void StandAt(Vec2 position) {
        Session().PlacePlayer(position);
        Phone->Frames(2);
    }

    // Takes the door from the routes and not from the guide, so a test can also go where the guide
    // does not lead. A failed assertion leaves this helper but not the calling test.
    void WalkIntoDoorTo(std::string_view area) {
        const SceneDoor* door = Chapter().Routes.NextDoor(Session().State.Area, Session().AreaIndex(area));
        ASSERT_TRUE(door);
        ASSERT_EQ(FailureOf(Drive::Walk(*Phone, door->Owner().Position())), "");
        Phone->Frames(5);
    }

    void Arrive() {
        ASSERT_TRUE(Phone->WaitUntil([] { return !Session().InTransition; }));
        ReadOn();
        Phone->Frames(2);
    }

    /// What the player should use next, by the rules alone.
    static std::string_view WantedName() {
        const AdventureTask* task = Session().CurrentTask();
        // While the task waits for cases, the open case step comes first, and the bed when no step
        // is open. The task must not be null when nothing is being waited for, as its target is
        // then read directly.
        if (!Session().WaitingForCases(task))
            return task->Target;
        const SideQuestRules::OpenStep open = Session().OpenCaseStep();
        return AdventurePoint::PointName(open ? std::string_view(open.Step->Target) : CaseContent::Bed);
    }

    // Follows the guide by jumping to the far side of each door. This leaves the player in the
    // area where the wanted point was found, not where the check began.
    void ExpectAnOpenWayFrom(int area) {
        SCOPED_TRACE(std::string(WantedName()) + " from " + Session().AreaName(area));
        StandAt(Session().Spawns[std::size_t(area)]);
        ASSERT_EQ(Session().State.Area, area);
        for (std::set<int> visited; const SceneDoor* door = GuidedDoor();) {
            // Each area may be entered once. A guide that led from A to B and back to A fails on
            // the second insert, which also keeps the loop from running for ever.
            ASSERT_TRUE(visited.insert(Session().State.Area).second) << "the guide goes in a circle";
            ASSERT_FALSE(Chapter().Town.BuildingLocked(*door)) << door->Owner().Name;
            StandAt(door->Destination()->Position());
        }
        const GameObject* marked = Chapter().Guide.Marked();
        ASSERT_TRUE(marked) << "nothing is marked in " << Session().AreaName();
        EXPECT_EQ(AdventurePoint::PointName(marked->GetComponent<AdventurePoint>()->Target), WantedName());
        EXPECT_EQ(Session().AreaOf(marked->Position()), Session().State.Area);
    }
};

class GuideOfChapter : public Guide, public testing::WithParamInterface<int> {};

TEST_P(GuideOfChapter, LeadsFromEveryAreaThroughOpenDoorsToWhatIsWantedNext) {
    Autoplay play{StartOf(GetParam())};

    // Most moves only place a card, and leave the errand as it was.
    std::string checked;
    Open(play.State);
    // Copies the played state into the running session after a move. The checks then move the
    // player about in the session, while play.State stays as it was for the next move.
    play.AfterMove = [&] {
        Session().State = play.State;
        Session().RefreshHud();
        const AdventureTask* task = Session().CurrentTask();
        // The task id is part of the key because two tasks may want the same target. Without a
        // current task the last key is kept, so the comparison below finds no change and nothing
        // is checked.
        const std::string errand = task ? task->Id + std::string(WantedName()) : checked;
        // Stores the new errand and compares the one it replaced, so the areas are gone through
        // once for each change.
        if (std::exchange(checked, errand) == errand)
            return;
        for (int area = 0; area < Lists::Count(play.Content().Areas); ++area)
            ExpectAnOpenWayFrom(area);
    };
    // Called by hand for the opening state, before the first move is played.
    play.AfterMove();
    play.Chapter();
}

// Range leaves out its end, so the + 1 brings in the last chapter.
INSTANTIATE_TEST_SUITE_P(, GuideOfChapter, testing::Range(1, AdventureContent::ChapterCount + 1));

TEST_F(Guide, CanBeFollowedOnFootAcrossTheWholeTown) {
    OpenAt("c1.meal", "Taman Cempaka");
    std::vector<std::string> areas;
    while (const SceneDoor* door = GuidedDoor()) {
        const std::string next = Session().AreaName(door->DestinationArea());
        EXPECT_TRUE(Phone->Shows("Pintu ke " + next));
        // Stops the test when the walk fails; otherwise the loop would go on and press a button
        // that may not be there.
        ASSERT_NO_FATAL_FAILURE(WalkIntoDoorTo(next));
        Press("Ya");
        Arrive();
        ASSERT_EQ(Session().AreaName(), next);
        // The new area must already be in the save after each door.
        EXPECT_EQ(Stored().Area, Session().State.Area);
        areas.push_back(next);
    }
    EXPECT_THAT(areas, testing::ElementsAre("Kampus Cempaka", "Pusat Kota", "Jalan Kafe", "Jalan Pasar", "Depan warung",
                                            "Dalam Warung Bu Siti"));
}

TEST_F(Guide, FindsBuTiniAtAnyHour) {
    OpenAt("c1.rent", "Jalan Pasar");
    // Six rounds of 120 minutes cover twelve hours. Each round starts where the last one ended, so
    // it begins beside the place where she was found two hours before.
    for (int hours = 0; hours < 12; hours += 2) {
        Systems::TimeSystem::Instance()->SkipMinutes(120);
        ExpectAnOpenWayFrom(Session().State.Area);
    }
}

TEST_F(Guide, TheTargetsLabelAndArrowGiveWayToThePrompt) {
    OpenAt("c1.meal", "Dalam Warung Bu Siti");
    const GameObject& table = *Chapter().Guide.Marked();
    const GameObject& label = table.GetComponent<AdventurePoint>()->Label->Owner();
    const GameObject& arrow = *Scenes::FindByName("Penanda tujuan");
    EXPECT_TRUE(label.IsActive() && arrow.IsActive());
    Drive::Walk(*Phone, table.Position());
    Phone->Wait(0.3f);
    EXPECT_TRUE(Phone->Shows("E • Meja jendela"));
    EXPECT_FALSE(label.IsActive() || arrow.IsActive());
}

TEST_F(Guide, ARoadsLabelTakesItsOtherPlaceWhereTheHudWouldHideIt) {
    // Both streets come in from the west high up on the screen, under the status board.
    for (const char* area : {"Pusat Kota", "Jalan Kafe"}) {
        SCOPED_TRACE(area);
        OpenAt("c1.receipt", area);
        // A little down the pavement, so that the camera takes the label up under the board.
        StandAt(Scenes::FindByName(std::string("Road landing ") + area)->Position() + Vec2(0.5f, -0.8f));
        Phone->Wait(0.5f);
        // The two status texts are joined into one rectangle. Both optionals must be filled before
        // the overlap is tested, or a text that was never found would go unnoticed.
        std::optional<Rect> hud, label;
        for (const SeenText& text : Phone->Texts()) {
            if (text.Content.starts_with("Hari 1") || text.Content.starts_with("Kepatuhan Syariah"))
                hud = hud ? hud->Union(text.Area) : text.Area;
            if (text.Content.starts_with("Kiri · "))
                label = text.Area;
        }
        ASSERT_TRUE(hud && label);
        EXPECT_FALSE(label->Overlaps(*hud));
        // Making way for the board must not push the label past the left edge.
        EXPECT_GE(label->Min.x, 0);
    }
}

TEST_F(Guide, TheArrowIsNotHiddenByTheHudOnAWidePhone) {
    // Set before the game is opened, so that it is laid out for this screen.
    Hardware = {.Size = {2400, 1080}, .Unsafe = {.Left = 110, .Bottom = 24}};
    // The menu on the back wall, under the objective panel, and the table behind the status board.
    for (const char* task : {"c1.menu", "c1.meal"}) {
        SCOPED_TRACE(task);
        OpenAt(task, "Dalam Warung Bu Siti");
        Arrive();
        const GameObject* target = Chapter().Guide.Marked();
        ASSERT_TRUE(target);
        // Measured from the arrival point and again from two units below the target, since the
        // camera moves with the player and shifts the arrow on the screen.
        for (const bool walkedUp : {false, true}) {
            if (walkedUp) {
                Drive::Walk(*Phone, target->Position() - Vec2(0, 2));
                Phone->Wait(1);
            }
            std::optional<Rect> objective, status;
            for (const SeenButton& button : Phone->Buttons())
                if (button.Label.starts_with("TUGAS"))
                    objective = button.Area;
            for (const SeenText& text : Phone->Texts())
                if (text.Content.starts_with("Hari 1") || text.Content.starts_with("Kepatuhan Syariah"))
                    status = status ? status->Union(text.Area) : text.Area;
            ASSERT_TRUE(objective && status);
            const Handle arrow(Scenes::FindByName("Penanda tujuan"));
            const Camera& camera = *Camera::Main();
            const Vec2 at = camera.WorldToScreen(arrow->Position());
            // The camera counts y from the bottom and the HUD areas from the top, hence the flip:
            // at a height of 1080, 900 becomes 180. The arrow's box scales with the pixels per
            // world unit.
            const Rect seen = Rect::FromCenter({at.x, Screen::Size().y - at.y}, Vec2(0.5f * camera.PixelsPerUnit()));
            Shot(std::string("wide-arrow-") + task + (walkedUp ? "-near" : ""));
            EXPECT_GE(seen.Min.y, 0) << walkedUp;
            EXPECT_FALSE(seen.Overlaps(*objective) || seen.Overlaps(*status)) << walkedUp;
        }
    }
}

TEST_F(Guide, MarksTheNextDoorForAWhileAfterAPing) {
    OpenAt("c1.meal", "Jalan Kafe");
    EXPECT_FALSE(Chapter().Guide.Marked());
    // This tap is the ping: it shows the task's title and marks the door, and the mark must be
    // gone 6.1 seconds later.
    Phone->Tap({640, 50});
    EXPECT_TRUE(Phone->Shows("Tujuan: " + Session().CurrentTask()->Title));
    EXPECT_EQ(Chapter().Guide.Marked(), &GuidedDoor()->Owner());
    Phone->Wait(6.1f);
    EXPECT_FALSE(Chapter().Guide.Marked());
}

TEST_F(Guide, DoviRoomOpensWithTheRentAndADoorCanBeDeclined) {
    OpenAt("c1.rent", "Jalan Pasar");
    WalkIntoDoorTo("Kamar Dovi");
    EXPECT_TRUE(Phone->Shows("Belum ada urusan di sini"));
    EXPECT_FALSE(Phone->FindButton("Ya"));

    // The same door under a later task now asks before it opens. Declining must leave the player
    // free to move and still in the street.
    OpenAt("c1.finale", "Jalan Pasar");
    WalkIntoDoorTo("Kamar Dovi");
    EXPECT_TRUE(Phone->Shows("Masuk ke Kamar Dovi?"));
    Press("Batal");
    Phone->Wait(1);
    EXPECT_TRUE(Game().CanExplore());
    EXPECT_EQ(Session().AreaName(), "Jalan Pasar");
}

TEST_F(Guide, ArrivingDoesNotHideAFailedSave) {
    OpenAt("c1.meal", "Depan warung");
    WalkIntoDoorTo("Depan stasiun");
    // Switched on once the player stands at the door, so the save that fails is the one made by
    // passing through. Its notice must not be replaced by the arrival text.
    Store.Fails = true;
    Press("Ya");
    Arrive();
    EXPECT_EQ(Session().AreaName(), "Depan stasiun");
    EXPECT_FALSE(Phone->Shows("Memasuki"));
    Phone->TakeLog();
    Store.Fails = false;
}

} // namespace
} // namespace Dovi::Adventure
