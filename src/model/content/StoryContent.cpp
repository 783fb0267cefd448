/*
 * Finds story scenes by ids made of a prefix and a name, and builds the chapter opening on demand.
 * The scene lookups differ in the prefix they pass to `Scene`, which searches one list joined from
 * the scene tables on first use. A scene whose id doesn't follow these prefixes is not found by
 * them.
 */
#include "model/content/StoryContent.h"

#include "model/content/Lists.h"
#include "model/content/StoryTables.h"

#include <fmt/core.h>

#include <array>

namespace Dovi::Adventure::StoryContent {
namespace {

constexpr std::string_view NpcPrefix = "npc:";
constexpr std::array<const char*, 3> OfferOutcomes = {"signed", "pending", "refused"};
constexpr std::array<const char*, 5> ChapterArt = {"panel_tiba", "kos_kamar", "kos_halaman", "warung_depan",
                                                   "stasiun_depan"};

// `prefix` is taken by value to serve as the buffer for the full id; the scene returned belongs to
// `AllScenes`, not to that buffer.
const StoryScene* Scene(std::string prefix, std::string_view name) {
    return Lists::FindById(AllScenes(), prefix.append(name));
}

} // namespace

const InvestmentCard* Card(std::string_view id) {
    return Lists::FindById(Cards(), id);
}

const std::vector<StoryScene>& AllScenes() {
    static const std::vector<StoryScene> scenes =
        Lists::Join({ResidentIntros(), MainIntros(), WarungScenes(), OfferAftermaths()});
    return scenes;
}

const StoryScene* NpcIntro(std::string_view npc) {
    // A loop, so a doubled prefix goes too: `npc:npc:kirana` and `kirana` both end as
    // `intro:kirana`.
    while (npc.starts_with(NpcPrefix))
        npc.remove_prefix(NpcPrefix.size());
    return Scene("intro:", npc);
}

const StoryScene* MainIntro(std::string_view speaker) {
    return Scene("main:", speaker);
}

const StoryScene* AreaIntro(std::string_view area) {
    return Scene("area:", area);
}

const StoryScene* TaskScene(std::string_view taskId) {
    return Scene("task:", taskId);
}

const StoryScene* TaskOutro(std::string_view taskId) {
    return Scene("after:", taskId);
}

const StoryScene* OfferAftermath(int tier) {
    // The range check has to come before the indexing. Tier 1 gives `aftermath:c1.offer.pending`.
    return Lists::HasIndex(OfferOutcomes, tier) ? Scene("aftermath:c1.offer.", OfferOutcomes[tier]) : nullptr;
}

StoryScene ChapterIntro(const AdventureChapter& chapter) {
    // The art is clamped but the id is not: chapter 7 gets the id `chapter:7` with the fifth
    // picture, and chapter 0 gets the first picture.
    return {
        .Id = fmt::format("chapter:{}", chapter.Number),
        .Art = ChapterArt[std::clamp(chapter.Number, 1, Lists::Count(ChapterArt)) - 1],
        .Lines = {fmt::format("Narator|Bab {} — {}. {}.", chapter.Number, chapter.Title, chapter.Subtitle),
                  "Narator|" + chapter.Introduction},
    };
}

} // namespace Dovi::Adventure::StoryContent
