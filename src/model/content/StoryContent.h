#pragma once

#include "model/content/AdventureChapter.h"
#include "model/content/InvestmentCard.h"
#include "model/content/StoryScene.h"

/// A lookup gives null where there is nothing to show. What it finds lives as long as the process.
namespace Dovi::Adventure::StoryContent {

const std::vector<InvestmentCard>& Cards();
const InvestmentCard* Card(std::string_view id);

/// By "npc:kirana" or by "kirana".
const StoryScene* NpcIntro(std::string_view npc);
const StoryScene* MainIntro(std::string_view speaker);
const StoryScene* AreaIntro(std::string_view area);
const StoryScene* TaskScene(std::string_view taskId);
const StoryScene* TaskOutro(std::string_view taskId);

/// The morning after Bu Siti's loan offer, by the tier of the player's judgement.
const StoryScene* OfferAftermath(int tier);

/// Every scene that the lookups above can give.
const std::vector<StoryScene>& AllScenes();

const StoryScene& DemoOutro();

/// `DemoOutro`, with a word on how the offer went and on any debt.
StoryScene DemoOutroFor(int offerTier, int debt);

StoryScene ChapterIntro(const AdventureChapter& chapter);

} // namespace Dovi::Adventure::StoryContent
