/*
 * Lays out the end-of-chapter screen in a single call and leaves the rest to button callbacks. The
 * game enters the Dialogue state first, and the main button later removes the screen, enters
 * Playing and loads whatever SceneAfter picks.
 */
#include "framework/core/ChapterProgress.h"
#include "framework/core/GameManager.h"
#include "framework/core/SceneNames.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/SceneTransition.h"

#include <fmt/format.h>

namespace Dovi::UI::CampaignUI {
namespace {

constexpr int SummaryOrder = 150;

std::string SceneAfter(int chapter) {
    // The last chapter is tested first, so SceneFor is not asked for a number above ChapterCount.
    // Chapter 1 goes through a cutscene, while chapter 2, if not the last, leads to SceneFor(3).
    if (chapter == Core::ChapterProgress::ChapterCount)
        return Core::SceneNames::MainMenu;
    return chapter == 1 ? Core::SceneNames::Chapter2Cutscene : Core::SceneNames::SceneFor(chapter + 1);
}

} // namespace

void Summary(int chapter, std::string_view title, std::string_view lesson, std::string_view referenceTitle,
             std::string url) {
    Core::GameManager::Enter(Core::GameState::Dialogue);
    const bool last = chapter == Core::ChapterProgress::ChapterCount;
    RectTransform& canvas = Canvas("ChapterSummary", SummaryOrder);
    // The callback runs after Summary has returned, so it holds the chapter by value and the
    // screen by handle; a reference to a local would dangle by then.
    const auto goOn = [chapter, screen = Handle<GameObject>(canvas.Owner())] {
        screen->Destroy();
        Core::GameManager::Enter(Core::GameState::Playing);
        SceneTransition::Load(SceneAfter(chapter));
    };

    Image& panel = Panel(canvas, "Resolution", {0.12f, 0.10f, 0.88f, 0.90f}, Ink, true);
    Text(panel, last ? "DOVI  /  EPILOG" : fmt::format("CHAPTER {0}  /  SELESAI", chapter),
         {0.04f, 0.84f, 0.96f, 0.97f}, 20);
    Text(panel, title, {0.04f, 0.69f, 0.96f, 0.85f}, 34);
    Text(panel, lesson, {0.04f, 0.28f, 0.96f, 0.69f}, 24);
    Button(panel, std::string(referenceTitle) + "  ↗", {0.05f, 0.19f, 0.95f, 0.27f}, [url] { OpenPage(url); });
    Focus(Button(panel, last ? "Kembali ke menu" : "Lanjut ke chapter berikutnya", {0.05f, 0.05f, 0.62f, 0.15f}, goOn));
    Button(panel, "Pilih chapter", {0.65f, 0.05f, 0.95f, 0.15f},
           [] { SceneTransition::Load(Core::SceneNames::ChapterSelect); });
}

} // namespace Dovi::UI::CampaignUI
