#include "adventure/story/StoryPlayer.h"

#include "adventure/story/StoryArtLibrary.h"
#include "adventure/wardrobe/Wardrobe.h"
#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure {
namespace {

/// The first resident to speak in the scene, if any does.
const QuestNpc* ResidentIn(const StoryScene& scene) {
    for (const std::string& line : scene.Lines)
        if (const auto* npc = Lists::FindBy(SideQuestContent::Npcs(), &QuestNpc::Name, StoryLine::Parse(line).Speaker))
            return npc;
    return nullptr;
}

Sprite FigureOf(const Dialogue::CharacterData& member) {
    return member.Figure ? member.Figure : member.Portrait ? member.Portrait : member.WorldSprite;
}

} // namespace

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

    const auto findFigure = [this, resident = ResidentIn(scene)](std::string_view character) {
        // The art that a resident borrows is dressed as they are in the street.
        const auto look =
            resident && resident->Placeholder == character ? Wardrobe::LookOf(*resident, _cast) : std::nullopt;
        return look ? FigureOf(*look) : StoryFigure(character);
    };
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
    return member ? FigureOf(*member) : Sprite();
}

} // namespace Dovi::Adventure
