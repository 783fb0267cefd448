#pragma once

#include "adventure/ChapterSetup.h"
#include "adventure/points/AdventurePoint.h"
#include "framework/core/SceneNames.h"
#include "framework/core/Singleton.h"
#include "framework/world/SceneDoor.h"

namespace Dovi::Adventure {

struct ChapterFeatures;

/// The conductor of a chapter's scene: it starts the chapter's features, gives each its turn in the frame, and passes
/// them what the world's points and doors ask for.
class AdventureGame : public Core::Singleton<AdventureGame>, public PointHandler, public World::DoorRouter {
public:
    explicit AdventureGame(ChapterSetup setup);
    ~AdventureGame() override;

    static std::string SceneFor(int chapter) { return Core::SceneNames::SceneFor(chapter); }

    /// None before start-up, and in a scene that turns back to the menu.
    ChapterFeatures* Features() const { return _chapter.get(); }

    // These throw while there are no features.
    ChapterSession& Session() const;
    AdventureState& State() const { return Session().State; }
    const AdventureChapter& Content() const { return Session().Content; }
    CampaignActivity Activity() const { return Session().Activity(); }
    std::string ScreenName() const;

    /// Empty during the tutorial, and when every task is done.
    std::string CurrentTaskId() const;
    bool Save(bool show) { return Session().Save(show); }

    bool CanExplore() const override { return _chapter && Session().CanExplore(); }
    void Interact(const std::string& target) override;
    void Discover() override;
    void Travel(int area) override;
    void Travel(World::SceneDoor& door) override;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override { SaveIf(paused); }
    void OnApplicationFocus(bool focused) override { SaveIf(!focused); }
    void OnApplicationQuit() override { SaveIf(true); }
    void OnDestroy() override;

    void StartSideQuests();
    void StopSideQuests();
    void BindOriginalScene();
    void BeginChapterIntroduction(const std::string& notice);
    void HandleEscape();
    bool HandleShortcuts();
    void Explore();
    void ShowPrompt();
    void SaveIf(bool due);

    ChapterSetup _setup;
    Handle<Canvas> _canvas;
    std::unique_ptr<ChapterFeatures> _chapter;
    std::string _promptLine;
};

} // namespace Dovi::Adventure
