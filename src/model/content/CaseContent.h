/*
 * Gives the first week's cases and the names they share with other code. Residents and objects are
 * known by id, documents by their full title.
 */
#pragma once

#include "model/content/SideQuest.h"

/// The six disputes of Dovi's first week, one a day from day 2.
namespace Dovi::Adventure::CaseContent {

// `All` writes this into every case and marks it mandatory, which makes the finale of this chapter
// wait for all six.
inline constexpr int Chapter = 1;

inline constexpr char Yanto[] = "npc:yanto";
inline constexpr char Mira[] = "npc:mira";
inline constexpr char Gunawan[] = "npc:gunawan";
inline constexpr char Salamah[] = "npc:salamah";
inline constexpr char Mahfud[] = "npc:mahfud";
inline constexpr char Joko[] = "npc:joko";
inline constexpr char Rini[] = "npc:rini";
inline constexpr char Ilham[] = "npc:ilham";
inline constexpr char Salsa[] = "npc:salsa";
inline constexpr char Gilang[] = "npc:gilang";
inline constexpr char Wati[] = "npc:wati";
// Things use the `npc:` prefix too, since a step's `Target` may be a resident or an object.
inline constexpr char Stall[] = "npc:lapak";
inline constexpr char ParkBoard[] = "npc:papantaman";
inline constexpr char NoticeBoard[] = "npc:mading";
inline constexpr char Bed[] = "npc:kasur";

// Unlike the ids above, these are readable Indonesian titles without a prefix. Use the constants
// rather than retyping the text, as a single changed letter makes a different string.
inline constexpr char PriceList[] = "Daftar Harga Pasaran";
inline constexpr char WaqfDeed[] = "Salinan Akta Ikrar Wakaf";
inline constexpr char FixedReceipt[] = "Struk Koreksi Idmaret";
inline constexpr char CashReport[] = "Laporan Kas Himpunan";
inline constexpr char WorkAgreement[] = "Surat Perjanjian Kerja";
inline constexpr char DebtBook[] = "Buku Bon Baru";

const std::vector<QuestNpc>& Npcs();

/// In day order.
const std::vector<SideQuest>& All();

// Matches the exact day, so a case's news is given for its first day only and not for later days
// on which it is still open.
std::optional<std::string> MorningNews(int day);

} // namespace Dovi::Adventure::CaseContent
