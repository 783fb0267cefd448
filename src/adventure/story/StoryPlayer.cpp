#include "adventure/story/StoryPlayer.h"

#include "adventure/story/StoryArtLibrary.h"
#include "model/content/Lists.h"

namespace Dovi::Adventure {

bool StoryPlayer::StorySeen(const StoryScene* scene) const {
    return !scene || Lists::Contains(_session.State.SeenStories, scene->Id);
}

void StoryPlayer::PlayStoryOnce(const StoryScene* scene, Action then) {
    if (!StorySeen(scene)) {
        _session.State.SeenStories.push_back(scene->Id);
        _session.Save();
        PlayStory(*scene, std::move(then));
    } else if (then) {
        then();
    }
}

void StoryPlayer::PlayStory(const StoryScene& scene, Action then) {
    if (_story)
        _story->Owner().Destroy();
    _screens.Discard();
    _session.Enter(CampaignActivity::Dialogue);

    const auto findFigure = [this](std::string_view character) { return StoryFigure(character); };
    const Handle<StoryOverlay> story =
        StoryOverlay::Play(scene, StoryArtLibrary::Find, findFigure, [this, then = std::move(then)] {
            _session.SetPlaying();
            if (then)
                then();
        });

    // A scene with no lines is over already, and may have begun the next.
    if (story)
        _story = story;
}

Sprite StoryPlayer::StoryFigure(std::string_view character) const {
    const Dialogue::CharacterData* member = _cast.WithArt(character);
    return !member            ? Sprite()
           : member->Figure   ? member->Figure
           : member->Portrait ? member->Portrait
                              : member->WorldSprite;
}

} // namespace Dovi::Adventure
