#pragma once

#include "framework/core/SceneNames.h"
#include "interface/menus/ChapterCardUI.h"

#include <vector>

namespace Dovi::UI {

struct ChapterSelectParts {
    std::vector<Handle<ChapterCardUI>> ChapterCards;
    std::string Chapter1SceneName = Core::SceneNames::Chapter1Cutscene;
    std::string Chapter2SceneName = Core::SceneNames::Chapter2Cutscene;

    /// Hidden until a chapter cannot be entered; its text then says why.
    Handle<GameObject> Notice;
};

class ChapterSelectController : public Component {
public:
    static constexpr const char* MainMenuSceneName = Core::SceneNames::MainMenu;

    explicit ChapterSelectController(ChapterSelectParts parts) : _parts(std::move(parts)) {}

    /// Resumes the chapter if it is the saved one and unfinished, and starts it anew otherwise.
    void OnChapterClicked(int chapterNumber);
    void OnBackClicked();

private:
    void Start() override;
    void Update() override;
    std::string GetChapterSceneName(int chapterNumber) const;
    void ShowNotice(std::string_view notice);

    ChapterSelectParts _parts;
};

} // namespace Dovi::UI
