/*
 * Starts the fight of a chapter on a given object: the battle of answers for chapter 2, the arena
 * for any other number. Either way a controller is added, filled in and begun, and the caller gets
 * it back as the interface that both share.
 */
#include "scenes/fights/Fights.h"

#include "encounters/arena/ActionEncounterController.h"
#include "encounters/choice/BattleEncounterController.h"
#include "framework/player/PlayerController.h"
#include "scenes/cast/Cast.h"

namespace Dovi::Authored {
namespace {

constexpr int DanaKilatChapter = 2;

/// In world units; anything wider is a map.
constexpr float WidestProp = 5;

// Finds a backdrop for the arena by taking the wide sprite whose position is nearest to the
// player. Without a player or a wide sprite the result is an empty one.
Sprite MapAroundPlayer() {
    const auto* player = Player::PlayerController::Find();
    if (!player)
        return {};
    const auto distance = [&](const SpriteRenderer& map) {
        return Distance(map.Owner().Position(), player->Owner().Position());
    };
    const SpriteRenderer* nearest = nullptr;
    for (const SpriteRenderer* candidate : Scenes::FindAll<SpriteRenderer>()) {
        // A mirrored sprite has a negative scale, hence the absolute value. A picture 4 units wide
        // at scale -2 counts as 8 and passes for a map.
        const float width = candidate->Picture.Bounds().Width() * std::abs(candidate->Owner().WorldScale().x);
        if (width > WidestProp && (!nearest || distance(*candidate) < distance(*nearest)))
            nearest = candidate;
    }
    return nearest ? nearest->Picture : Sprite();
}

} // namespace

Battle::ICampaignEncounter& StartFight(int chapter, GameObject& host, std::function<void()> pause) {
    if (chapter == DanaKilatChapter) {
        auto& battle = host.AddComponent<Battle::BattleEncounterController>();
        battle.Definition = DanaKilat();
        battle.RequestPause = std::move(pause);
        battle.Begin();
        return battle;
    }
    auto& arena = host.AddComponent<Campaign::ActionEncounterController>();
    arena.Definition = ArenaBoss(chapter);
    arena.PlayerSprite = Cast::Get(Person::Dovi).WorldSprite;
    arena.PlayerAnimations = Cast::Get(Person::Dovi).AnimatorController;
    arena.Backdrop = MapAroundPlayer();
    arena.RequestPause = std::move(pause);
    // Begin comes last, once the definition, pictures and pause action are in place.
    arena.Begin();
    return arena;
}

} // namespace Dovi::Authored
