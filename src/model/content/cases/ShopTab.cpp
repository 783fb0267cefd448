/*
 * Builds, as plain data, a side quest about a snack debt that two people remember differently.
 * ShopTab() is the way in: it fills the header and takes five steps from Steps(), which calls
 * BookFindings() and RulesBoard() for the two steps that have a board. Each call builds everything
 * afresh and no state is kept. The order of steps carries the story, since the debt book is handed
 * out in the fourth and required in the fifth. The helpers live in an unnamed namespace, so
 * another case can define its own Steps() without a clash.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// Each row pairs a part of Bima's book with what is found there and carries no group number,
// unlike the rows in RulesBoard(). The gaps in name, date, amount and proof of payment are the
// ones the first two rules of that board close, so a changed finding may need a changed rule.
ActivityBoard BookFindings() {
    return Boards::Inspect(
        Boards::InspectInstruction,
        {
            {"Nama pengutang", "Hanya nama panggilan: \"Bu Wati\" muncul dua kali, tanpa keterangan yang mana."},
            {"Tanggal", "Tidak ada tanggal utang maupun tenggat bayar."},
            {"Jumlah", "Sebagian jumlah ditulis, sebagian hanya \"keripik 3\". Tidak ada total berjalan."},
            {"Tanda lunas", "Tanda lunas berupa coretan. Tidak ada paraf pembeli maupun penjual."},
        });
}

// The number in each row is a zero-based index into the three labels. A late payment fee carries 2
// and so belongs under "Tidak boleh". Reordering the labels without renumbering the rows would
// still compile but turn right answers into wrong ones.
ActivityBoard RulesBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih aturan di kiri, lalu kelompokkan di kanan.", {"Wajib dicatat", "Dianjurkan", "Tidak boleh"},
        {
            {"Nama lengkap, tanggal, jumlah, dan tenggat", 0,
             "Utang dianjurkan ditulis lengkap: siapa, kapan, berapa, sampai kapan (QS Al-Baqarah: 282)."},
            {"Paraf kedua pihak saat berutang dan saat lunas", 0,
             "Paraf menjadi saksi sederhana yang melindungi dua pihak."},
            {"Memberi kelonggaran bagi yang sedang kesulitan", 1,
             "Memberi tangguh kepada yang kesulitan adalah kebaikan (QS Al-Baqarah: 280)."},
            {"Merelakan sebagian sebagai sedekah", 1,
             "Merelakan utang adalah pilihan mulia pemberi utang — bukan kewajiban."},
            {"Menambah denda karena telat bayar", 2,
             "Tambahan atas utang karena terlambat adalah riba, sekecil apa pun."},
            {"Menaikkan harga khusus bagi yang pernah menunggak", 2,
             "Harga hukuman bagi penunggak adalah tambahan terselubung atas utangnya."},
        });
}

// Dialogue strings hold the speaker, a bar, then the text. Adjacent literals are joined by the
// compiler, so only a comma starts a new entry and dropping one merges two speeches. DebtBook has
// to stay both the reward of the fourth step and the requirement of the fifth. The points add up
// to Bond 4 (1+1+2), Logic 6 (3+3) and Sharia 8 (5+3).
std::vector<QuestStep> Steps() {
    return {
        {.Target = Wati,
         .Objective = "Dengarkan Bu Wati",
         .Lines =
             {
                 "Bu Wati|Bon keripik saya Rp50.000 itu sudah lunas bulan lalu, Mas. Saya serahkan sendiri ke tangan "
                 "Bima. Lha kok sekarang ditagih lagi?",
                 "Bu Wati|Buktinya? Ya tidak ada. Dia juga tidak punya. Masa sama tetangga pakai catat-catatan segala.",
                 "Dovi|Dua-duanya tidak pegang catatan, jadi dua-duanya merasa benar. Saya coba bicara dengan Bima, "
                 "Bu.",
             },
         .Bond = 1},
        {.Target = SideQuestContent::Bima,
         .Objective = "Tanyakan ke Bima",
         .Lines =
             {
                 "Bima|Aku nggak ada niat nagih dua kali, Dov. Nama Bu Wati masih ada di bukuku. Eh... atau itu Bu "
                 "Wati yang satunya, ya?",
                 "Bima|Utang itu nggak enak di dua sisi. Ditagih, malu. Nagih, lebih malu lagi.",
             }},
        {.Target = SideQuestContent::Bima,
         .Objective = "Periksa buku bon Bima",
         .Lines = {"Bima|Ini bukunya. Jangan ketawa, ya. Yang bening-bening itu bekas minyak."},
         .Outcome =
             {"Dovi (Batin)|Tidak ada yang berbohong. Buku ini saja yang tak bisa menjawab pertanyaan siapa pun."},
         .Board = BookFindings(),
         .Logic = 3},
        {.Target = SideQuestContent::Bima,
         .Objective = "Susun aturan buku bon",
         .Lines = {"Bima|Kalau aku bikin buku baru, isinya harus apa aja? Terus, yang telat bayar boleh kutambahi "
                   "sedikit nggak? Sedikiiit aja."},
         .Outcome =
             {
                 "Dovi|Mencatat utang bukan berarti tidak percaya, Mas. Justru supaya persahabatan tidak putus cuma "
                 "gara-gara lupa.",
                 "Bima|Bon Bu Wati yang nggak jelas itu kuanggap lunas. Tolong bawakan buku baru ini, ya. Aku mau "
                 "paraf beliau jadi yang pertama.",
             },
         .RewardItem = DebtBook,
         .Board = RulesBoard(),
         .Bond = 1,
         .Logic = 3,
         .Sharia = 5},
        {.Target = Wati,
         .Objective = "Minta Bu Wati memaraf buku bon baru",
         .Lines = {"Bu Wati|Wah, bukunya baru! Ada tanggal, jumlah, tenggat... lha ini malah ada kolom parafnya. Kayak "
                   "di bank saja."},
         .Outcome =
             {
                 "Bu Wati|Plong rasanya, Mas. Mulai sekarang tiap ambil keripik saya paraf. Biar cuma sebungkus!",
                 "Dovi (Batin)|Harga, wakaf, kembalian, kas, upah, utang. Enam masalah, akarnya satu: ada yang tak "
                 "pernah dibuat jelas dan dicatat.",
                 "Dovi (Batin)|Aku harus cerita ke Bu Siti. Pelajaran ini kan mulainya dari selembar struk di warung "
                 "beliau.",
             },
         .RequiredItem = DebtBook,
         .Bond = 2,
         .Sharia = 3},
    };
}

} // namespace

// Day has to agree with the news text, which speaks of the seventh day. Giver is also the Target
// of the first step, so change the two together.
SideQuest ShopTab() {
    return {
        .Id = "case.bon",
        .Title = "Buku Bon Warung",
        .Theme = "Qardh: mencatat utang & memberi tangguh",
        .Summary = "Bon pelanggan Bima tidak tercatat rapi; ada yang merasa sudah membayar.",
        .Giver = Wati,
        .Steps = Steps(),
        .Day = 7,
        .News = "Dovi (Batin)|Hari ketujuh di Cempaka. Dari arah lapak Bima di Jalan Pasar terdengar dua orang saling "
                "membantah soal bon.",
    };
}

} // namespace Dovi::Adventure::CaseContent
