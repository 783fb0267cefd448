/*
 * Starts the game in an application: it shares the settings, resets the registries, names a
 * builder for each scene and loads the first one. The order matters, because scene builders read
 * the shared settings and a scene can be loaded by name only after it has been registered.
 */
#include "scenes/GameScenes.h"

#include "framework/camera/CameraBounds.h"
#include "framework/floor/WalkableArea.h"
#include "interface/kit/PixelSkin.h"
#include "model/content/AdventureContent.h"
#include "model/content/DemoStage.h"
#include "scenes/chapters/ChapterScene.h"
#include "scenes/cutscenes/Cutscenes.h"
#include "scenes/menus/Menus.h"
#include "scenes/warung/WarungStory.h"

namespace Dovi {
namespace {

void RegisterScenes() {
    namespace Names = Core::SceneNames;
    Scenes::Register(Names::MainMenu, Authored::BuildMainMenu);
    Scenes::Register(Names::ChapterSelect, Authored::BuildChapterSelect);
    Scenes::Register(Names::Chapter1Cutscene, Authored::BuildChapter1Cutscene);
    Scenes::Register(Names::Chapter1Ending, Authored::BuildChapter1Ending);
    Scenes::Register(Names::Chapter2Cutscene, Authored::BuildChapter2Cutscene);
    Scenes::Register("WarungStory", Authored::BuildWarungStory);
    Scenes::Register("Chapter2Story", Authored::BuildChapter2Story);
    Scenes::Register("Chapter3Story", Authored::BuildChapter3Story);
    // The chapter is captured by value because the builder runs long after this loop has ended.
    for (int chapter = 1; chapter <= Adventure::AdventureContent::ChapterCount; ++chapter)
        Scenes::Register(Names::SceneFor(chapter), [chapter] { Authored::BuildChapterScene(chapter); });
}

} // namespace

void InstallGame(const BuildSettings& settings) {
    // These have to be in place before the first load; a chapter's builder, for one, reads the
    // Console setting from here.
    Shared<BuildSettings>() = settings;
    Shared<Adventure::DemoStage>().Enabled = settings.Demo;
    Shared<Adventure::ReferencePages>() = settings.References;

    // The registries are emptied before the load, so that what the first scene registers is not
    // wiped.
    World::WalkableArea::ResetRegistry();
    Core::CameraBounds::ResetRegistry();
    UI::PixelSkin::HookSceneLoads();
    RegisterScenes();

    Scenes::Load(settings.FirstScene);
    World::WalkableArea::InstallStationAreasForExistingScenes();
}

} // namespace Dovi
