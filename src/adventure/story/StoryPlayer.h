#pragma once

#include "adventure/screens/Screens.h"
#include "adventure/session/ChapterCast.h"
#include "adventure/story/StoryOverlay.h"

namespace Dovi::Adventure {

/// Plays story scenes over the chapter. `then` runs when the world is back.
class StoryPlayer {
public:
    StoryPlayer(ChapterSession& session, Screens& screens, const ChapterCast& cast)
        : _session(session), _screens(screens), _cast(cast) {}

    /// No scene counts as seen.
    bool StorySeen(const StoryScene* scene) const;

    /// Once in a saved game; with nothing new to show, `then` runs at once.
    void PlayStoryOnce(const StoryScene* scene, Action then = {});
    void PlayStory(const StoryScene& scene, Action then = {});

    bool IsPlaying() const { return bool(_story); }

private:
    Sprite StoryFigure(std::string_view character) const;

    ChapterSession& _session;
    Screens& _screens;
    const ChapterCast& _cast;
    Handle<StoryOverlay> _story;
};

} // namespace Dovi::Adventure
