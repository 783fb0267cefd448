/*
 * Tries the phone's map, contacts, calendar, home screen and journal, each from a state made for
 * the test. Travel ends outside the phone, so the test that travels waits until Dovi can explore
 * before it checks where he is. The journal is read page by page with the keyboard.
 */
#include "adventure/phone/PhoneTest.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"

namespace Dovi::Testing {
namespace {

using TownApps = PhoneTest;
using Journal = PhoneTest;

TEST_F(TownApps, APinOrAContactTakesDoviThere) {
    State state = StartOf(1);
    // Having seen Kirana's introduction makes her a contact. Tara's is not in the list, so she
    // must stay hidden.
    state.SeenStories = {Adventure::StoryContent::NpcIntro("kirana")->Id};
    Open(state);
    OpenApp("Peta");
    EXPECT_FALSE(Phone->Shows("Kamar Dimas"));
    Choose({"Dalam stasiun • di sini"});
    ExpectShown({"Kamu sudah berada di Dalam stasiun"});

    OpenApp("Peta");
    Choose({"Taman Cempaka"});
    ASSERT_TRUE(Phone->WaitUntil([] { return Game().CanExplore(); }));
    ExpectShown({"Tiba di Taman Cempaka"});

    OpenApp("Kontak");
    EXPECT_FALSE(Phone->Shows(Adventure::SideQuestContent::Npc("npc:tara")->Name));
    Choose({"Temui"});
    ASSERT_TRUE(Phone->WaitUntil([] { return Game().CanExplore(); }));
    EXPECT_EQ(Session().AreaName(Stored().Area), "Jalan Kafe");
}

TEST_F(TownApps, DuringTheTutorialDoviMayLookButNotLeaveOrSpend) {
    State state = StartOf(1);
    state.TutorialStep = 5;
    Open(state);
    ReadOn();
    OpenApp("Peta");
    // The pin takes the press and answers with the reason, while the buttons that borrow or invest
    // are disabled.
    Choose({"Taman Cempaka"});
    ExpectShown({"Selesaikan tutorial untuk bepergian dengan Peta.", "Selesaikan atau lewati tutorial"});
    Choose({"Kembali", "Pinjol", "Lihat"});
    EXPECT_FALSE(CanPress("Tetap pinjam"));
    Choose({"Tidak jadi", "Kembali", "Investasi", "Buka", "Lihat penawaran (2)", "Detail"});
    ExpectShown({"Selesaikan tutorial dulu untuk berinvestasi."});
    EXPECT_FALSE(CanPress("Investasikan"));
}

TEST_F(TownApps, TheCalendarFollowsTheClock) {
    State state = StartOf(1);
    // Day 9 is one full week and two days, so it is the second day of week 2, a Tuesday.
    state.Day = 9;
    Open(state);
    OpenApp("Kalender");
    Phone->Wait(2);
    // The time is read after the wait, so the app has to keep up with the running clock.
    ExpectShown({"SELASA", "Minggu ke-2", "Selasa  " + Systems::TimeSystem::Instance()->GetFormattedTime()});
}

TEST_F(TownApps, TheHomeScreenTakesOnANewTextSize) {
    const auto labelSize = [this] {
        for (const SeenText& text : Phone->Texts())
            if (text.Content == "Kalender")
                return text.Size;
        // Zero means that the label is not on screen, so a home screen that does not come back
        // fails the last check.
        return 0.f;
    };
    Open(StartOf(1));
    Choose({"HP"});
    const float normal = labelSize();
    Choose({"Pengaturan", "Ukuran teks: normal", "Lanjutkan"});
    EXPECT_GT(labelSize(), normal);
}

TEST_F(Journal, ListsTasksNotesStoriesQuestsAndBondsAndSkipsABrokenDiscovery) {
    State state = StartOf(1);
    state.Evidence = {"Simpan struk."};
    // One entry has no number, one no prefix, one a letter and one a number too big for an int.
    // Index 12 alone can be read, and its two digits must be taken together.
    state.Discoveries = {"c1.optional.", "rusak", "c1.optional.12", "c1.optional.x", "c1.optional.99999999999"};
    state.Bonds = {{"npc:kirana", 2}};
    Open(state);
    Phone->PressKey(Key::J);
    EXPECT_FALSE(CanPress("< Sebelumnya"));

    std::vector<std::string> lines;
    for (bool more = true; more;) {
        for (const SeenText& text : Phone->Texts())
            lines.push_back(text.Content);
        more = CanPress("Berikutnya >");
        Phone->Wait(0.15f);
        // Enter is pressed without Tab, so the focus has to stay on the forward button from page
        // to page. If it does not, the limit on lines below ends the loop.
        if (more)
            Phone->PressKey(Key::Enter);
        ASSERT_LT(lines.size(), 2000u) << "Enter does not keep turning forwards";
    }

    using namespace testing;
    std::string story = Game().Content().Optional.back();
    // The content has a "|" where the journal prints a colon.
    story[story.find('|')] = ':';
    EXPECT_THAT(lines, IsSupersetOf({Game().Content().Tasks.back().Title, std::string("Catatan  /  Simpan struk."),
                                     "Cerita warga  /  " + story}));
    EXPECT_THAT(lines, Contains(StartsWith("Cerita warga")).Times(1));
    EXPECT_THAT(lines, Contains(StartsWith("SAMPINGAN  /  ")));
    EXPECT_THAT(lines, Contains(StartsWith("HUBUNGAN  /  ")).Times(1));
    Phone->PressKey(Key::Escape);
    EXPECT_TRUE(Game().CanExplore());
}

} // namespace
} // namespace Dovi::Testing
