/*
 * Closes a chapter with a card, or the demo with a story and credits. Finishing a task updates and
 * saves the state, and the card appears once the state says completed; its main button then picks
 * the next scene. The demo path is separate: a door is tested first, then two stories run one
 * after the other through callbacks, and the last callback opens the credits.
 */
#include "adventure/ending/Ending.h"

#include "framework/core/SceneNames.h"
#include "interface/kit/SceneTransition.h"
#include "model/content/AdventureContent.h"
#include "model/content/DemoStage.h"
#include "model/content/ReferencePages.h"
#include "model/content/StoryContent.h"

#include <fmt/format.h>

namespace Dovi::Adventure {

namespace SceneNames = Core::SceneNames;

void Ending::FinishChapter() {
    _session.State.Finish(_session.Content);
    _session.Save(true);
    if (_session.State.Completed)
        ShowEnding();
}

void Ending::ShowEnding() {
    // Repeated here because the card can also be opened without going through FinishChapter.
    _session.State.Finish(_session.Content);
    _session.Save();

    const int chapter = _session.Chapter();
    const bool isLast = chapter == AdventureContent::ChapterCount;
    RectTransform& card = _screens.Card(CampaignActivity::Ending,
                                        isLast ? "EPILOG / LIMA BAB SELESAI" : fmt::format("BAB {} SELESAI", chapter),
                                        _session.Content.Title);
    Kit::Text(card, _session.Content.Ending, {0.05f, 0.3f, 0.95f, 0.74f}, 25);
    _screens.Button(card, isLast ? "Kembali ke menu" : fmt::format("Lanjut ke bab {}", chapter + 1),
                    {0.52f, 0.04f, 0.95f, 0.15f}, [this] { Advance(); });
    // The chapter number is captured by value, as the button is pressed long after this method has
    // returned.
    _screens.Button(card, fmt::format("Baca rujukan {}", isLast ? "OJK" : "MUI"), {0.05f, 0.18f, 0.45f, 0.27f},
                    [chapter] { OpenPage(Shared<ReferencePages>().For(chapter)); });
    _screens.Button(card, "Buka jurnal", {0.05f, 0.04f, 0.45f, 0.15f}, _openJournal);
    _screens.FocusFirst();
}

void Ending::Advance() {
    const int chapter = _session.Chapter();
    // Chapter 1 leads to a scene of its own and hands nothing over here. The last one returns to
    // the menu. Between them, the next scene loads only if the handover succeeds, so on failure
    // the card stays.
    if (chapter == 1)
        UI::SceneTransition::Load(SceneNames::Chapter1Ending);
    else if (chapter == AdventureContent::ChapterCount)
        UI::SceneTransition::Load(SceneNames::MainMenu);
    else if (_session.HandOver(_session.State.StartChapter(chapter + 1)))
        UI::SceneTransition::Load(SceneNames::SceneFor(chapter + 1));
}

bool Ending::DemoEndsHere(const World::SceneDoor& door) const {
    const AdventureState& state = _session.State;
    // A later day counts too, and a door that leads back into the same area does not end the demo.
    return Shared<DemoStage>().Enabled && state.Day >= DemoStage::EndDay &&
           state.Area == _session.AreaIndex(DemoStage::EndArea) && door.DestinationArea() != state.Area;
}

void Ending::EndDemo() {
    const int tier = _session.State.BoardTier("c1.offer");
    // A slow first day can run into the second with no waking, which is when the aftermath is usually told.
    _stories.PlayStoryOnce(StoryContent::OfferAftermath(tier), [this, tier] {
        // The tier was fixed before the aftermath began, but the debt is read now, after it.
        const StoryScene outro = StoryContent::DemoOutroFor(tier, _session.State.Debt);
        _stories.PlayStoryOnce(&outro, [this] { ShowDemoCredits(); });
    });
}

void Ending::ShowDemoCredits() {
    RectTransform& panel = _screens.Popup(CampaignActivity::Ending, {0.14f, 0.1f, 0.86f, 0.92f});
    // The lines share the band from 0.86 down to 0.24, which ends above the button's top at 0.16.
    // With ten lines each gets 0.062.
    const float height = 0.62f / float(DemoStage::Credits.size());
    float top = 0.86f;
    for (const char* line : DemoStage::Credits) {
        // This compares pointers, not text: the title is the entry at the front of the list.
        const bool isTitle = line == DemoStage::Credits.front();
        Kit::Text(panel, line, {0.06f, top - height, 0.94f, top}, isTitle ? 26 : 18,
                  isTitle ? Skin::Accent : Skin::TextDark, Align::Center)
            .Style.Bold = isTitle;
        top -= height;
    }
    _screens.Button(panel, "Kembali ke menu", {0.3f, 0.06f, 0.7f, 0.16f},
                    [] { UI::SceneTransition::Load(SceneNames::MainMenu); });
    _screens.FocusFirst();
}

} // namespace Dovi::Adventure
