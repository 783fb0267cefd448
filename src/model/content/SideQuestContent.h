/*
 * Gives the ids of residents, the names of quest items, and access to the town's people and
 * quests. Content names a person through a constant, as the late wage case does with `Bayu`, so a
 * misspelling fails to compile instead of failing at lookup. `Find` and `Npc` search the same
 * lists that `All` and `Npcs` return.
 */
#pragma once

#include "model/content/SideQuest.h"

#include <string_view>

namespace Dovi::Adventure::SideQuestContent {

// The `npc:` prefix is part of the id; `StoryContent::NpcIntro` strips it before it looks for the
// matching scene.
inline constexpr char Kirana[] = "npc:kirana";
inline constexpr char Tara[] = "npc:tara";
inline constexpr char Fadli[] = "npc:fadli";
inline constexpr char Bima[] = "npc:bima";
inline constexpr char Bank[] = "npc:bank";
inline constexpr char Arga[] = "npc:arga";
inline constexpr char Ratna[] = "npc:ratna";
inline constexpr char Dewi[] = "npc:dewi";
inline constexpr char Harun[] = "npc:harun";
inline constexpr char Nadia[] = "npc:nadia";
inline constexpr char Laras[] = "npc:laras";
inline constexpr char Darto[] = "npc:darto";
inline constexpr char Sinta[] = "npc:sinta";
inline constexpr char Hendra[] = "npc:hendra";
inline constexpr char Yusuf[] = "npc:yusuf";
inline constexpr char Ningsih[] = "npc:ningsih";
inline constexpr char Fira[] = "npc:fira";
inline constexpr char Wulan[] = "npc:wulan";
inline constexpr char Reza[] = "npc:reza";
inline constexpr char Hana[] = "npc:hana";
inline constexpr char Karjo[] = "npc:karjo";
inline constexpr char Satrio[] = "npc:satrio";
inline constexpr char Doni[] = "npc:doni";
inline constexpr char Vina[] = "npc:vina";
inline constexpr char Markus[] = "npc:markus";
inline constexpr char Sasa[] = "npc:sasa";
inline constexpr char Tini[] = "npc:tini";
inline constexpr char Bayu[] = "npc:bayu";

// Item names are readable text without a prefix, so by value they differ from the ids above.
inline constexpr char SkincareSet[] = "Set Skincare Cadangan";
inline constexpr char SavingsBrochure[] = "Brosur Tabungan Syariah";
inline constexpr char PriceReceipt[] = "Struk Perbandingan Harga";
inline constexpr char SparePhotocard[] = "Photocard Duplikat";
inline constexpr char InstallmentLetter[] = "Surat Kesepakatan Cicilan";
inline constexpr char Chronology[] = "Kronologi Tertulis";

/// Everyone in town, the people and things of the cases last.
const std::vector<QuestNpc>& Npcs();

/// Cases, community quests, investment quests: the order in which a resident's business is dealt with.
const std::vector<SideQuest>& All();

// Null for an unknown id. The result points into a list that lives until the program ends, so a
// caller may keep the pointer and must not free it.
const SideQuest* Find(std::string_view id);
const QuestNpc* Npc(std::string_view id);

} // namespace Dovi::Adventure::SideQuestContent
