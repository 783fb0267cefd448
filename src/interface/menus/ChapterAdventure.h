#pragma once

#include "framework/core/ChapterProgress.h"
#include "framework/core/SceneNames.h"
#include "framework/player/IInteractable.h"

namespace Dovi::UI {

/// An older entry to a chapter: it loads the chapter's scene as it starts, with no fade and no change to the save.
class ChapterAdventure : public Component {
public:
    explicit ChapterAdventure(int chapter = 3) : Chapter(chapter) {}

    int Chapter;

    void Inspect(int /*index*/) {
        Scenes::Load(Core::SceneNames::SceneFor(std::clamp(Chapter, 1, Core::ChapterProgress::ChapterCount)));
    }

private:
    void Start() override { Inspect(0); }
};

/// A thing in the world that leads into its story's chapter.
class InvestigationPoint : public Component, public Characters::IInteractable {
public:
    explicit InvestigationPoint(Handle<ChapterAdventure> story = nullptr, int index = 0) : Story(story), Index(index) {}

    Handle<ChapterAdventure> Story;
    int Index;

    void Interact() override {
        if (Story)
            Story->Inspect(Index);
    }
};

} // namespace Dovi::UI
