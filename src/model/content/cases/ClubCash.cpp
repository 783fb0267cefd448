/*
 * Builds the case of a student club's unreported cash: an accusation is heard, checked against
 * receipts, turned into a report and taken back to the accuser. `ClubCash` wraps the quest's
 * header data around `Steps`, which places the three boards at the point in the talk where their
 * facts are needed. The sums run through boards and dialogue alike: 1.000.000 in, 850.000 out,
 * 150.000 left. A changed amount has to be followed through both.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// Each entry pairs a thing to look at with what it shows. The second sets the income that the
// later report starts from, 40 × 25.000 = 1.000.000. The first and the last keep two facts apart,
// an accusation without evidence and a report that really is late, and the step's closing thought
// sums up both.
ActivityBoard NoticeFindings() {
    return Boards::Inspect(
        Boards::InspectInstruction,
        {
            {"Kertas tuduhan",
             "\"BENDAHARA MAKAN UANG KAS\" — tulisan tangan, tanpa nama penulis, tanpa satu angka pun."},
            {"Pengumuman iuran", "Iuran seminar: 40 anggota × Rp25.000 = Rp1.000.000."},
            {"Poster seminar", "Seminar terlaksana: ada konsumsi, sewa ruang, dan cetak materi."},
            {"Tanggal kegiatan", "Seminar selesai tiga minggu lalu. Laporan memang belum pernah ditempel."},
        });
}

// The number in an entry is the zero-based index of its group in the list above. Group 0 holds
// 450.000 + 250.000 + 120.000 = 820.000 spent on the seminar, group 1 holds private spending that
// stays out of the report, and group 2 holds the 30.000 that Salsa advanced and the cash owes her.
ActivityBoard ReceiptsBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih nota di kiri, lalu kelompokkan di kanan.",
        {"Pengeluaran kegiatan", "Bukan beban kas", "Utang kas kepada Salsa"},
        {
            {"Konsumsi seminar • 450.000", 0, "Konsumsi adalah pengeluaran kegiatan yang sah dan ada notanya."},
            {"Sewa ruang • 250.000", 0, "Sewa ruang tercatat atas nama himpunan."},
            {"Cetak materi • 120.000", 0, "Cetak materi sesuai jumlah peserta."},
            {"Pulsa pribadi Salsa • 50.000", 1,
             "Pulsa pribadi dikeluarkan dari rekap — dan memang tidak dibayar dari kas."},
            {"Makan siang pribadi • 25.000", 1, "Makan pribadi bukan beban kas."},
            {"Talangan Salsa untuk spanduk • 30.000", 2,
             "Salsa menalangi spanduk dari uangnya sendiri: kas justru berutang kepadanya."},
        });
}

// Uses the sorting builder with the kind `Match`: four report rows with one entry for each,
// indices 0 to 3. Expenses are the 820.000 of the receipts plus the advanced 30.000, so 850.000,
// and 1.000.000 − 850.000 leaves 150.000. The last row shows who gets the 30.000 back; it is
// already counted as an expense, so it must not be taken off the balance again.
ActivityBoard ReportBoard() {
    return Boards::Sort(
        Kinds::Match, "Pilih rincian di kiri, lalu pasangkan dengan baris laporannya.",
        {"Pemasukan Rp1.000.000", "Pengeluaran Rp850.000", "Sisa kas Rp150.000", "Dikembalikan ke Salsa Rp30.000"},
        {
            {"40 anggota × 25.000", 0, "Pemasukan tercatat lengkap dengan jumlah anggota."},
            {"450.000 + 250.000 + 120.000 + spanduk 30.000", 1,
             "Seluruh pengeluaran kegiatan, termasuk spanduk yang ditalangi, berjumlah Rp850.000."},
            {"Pemasukan dikurangi pengeluaran", 2, "Sisa kas Rp150.000 masih utuh di amplop kas."},
            {"Talangan spanduk dari uang Salsa", 3,
             "Talangan dicatat dan dikembalikan: uang pribadi dan uang amanah tidak boleh bercampur."},
        });
}

// The order carries the plot: receipts are sorted before the report is put together, and the step
// that rewards `CashReport` stands before the one that requires it. The other way round, the last
// step would ask for something not yet handed out. Ilham's first line there reads out the same
// three sums as the report board.
std::vector<QuestStep> Steps() {
    return {
        {.Target = Ilham,
         .Objective = "Dengarkan Ilham",
         .Lines =
             {
                 "Ilham|Satu juta, Bung! Iuran seminar satu juta, laporannya nol lembar. Pasti dipakai Salsa. Siapa "
                 "lagi? Dia bendaharanya.",
                 "Dovi|Pasti? Kamu sudah lihat catatannya?",
                 "Ilham|Ya... belum. Tapi di mading semua orang nulis begitu. Masa mading bohong?",
             }},
        {.Target = NoticeBoard,
         .Objective = "Periksa mading kampus",
         .Lines = {"Dovi (Batin)|Sebelum ikut panas, kubaca dulu apa yang benar-benar tertulis di sini."},
         .Outcome =
             {"Dovi (Batin)|Dua hal sama-sama benar: laporannya memang telat, dan tuduhannya memang tanpa bukti."},
         .Board = NoticeFindings(),
         .Logic = 3},
        {.Target = Salsa,
         .Objective = "Dengarkan Salsa",
         .Lines =
             {
                 "Salsa|Aku udah baca tulisan di mading. Rasanya pengin mundur aja dari himpunan. Lewat koridor pun "
                 "nggak berani.",
                 "Salsa|Notanya ada semua di kardus ini. Cuma belum kurekap, keburu ujian. Aku malah nombok tiga puluh "
                 "ribu pakai uangku sendiri.",
                 "Dovi|Kalau begitu, pembelaan terbaikmu ada di kardus itu. Kita rapikan, biar angkanya yang bicara.",
             },
         .Bond = 1},
        {.Target = Salsa,
         .Objective = "Pilah nota di kardus",
         .Lines =
             {"Salsa|Maaf, isinya campur aduk. Nota pribadiku kayaknya ada yang nyelip juga. Jangan dihakimi, ya."},
         .Outcome = {"Salsa|Tuh, kan! Sepeser pun uang kas nggak kupakai. Malah kasnya yang utang sama aku!"},
         .Board = ReceiptsBoard(),
         .Logic = 4,
         .Sharia = 2},
        {.Target = Salsa,
         .Objective = "Susun laporan kas",
         .Lines =
             {"Dovi|Sekarang kita pasangkan angkanya. Bikin sejelas mungkin, sampai siapa pun bisa menghitung ulang."},
         .Outcome =
             {
                 "Dovi|Memegang uang orang itu amanah, dan amanah dijaga dengan catatan yang bisa diperiksa. Telat "
                 "melapor memang lalai, Sa. Tapi itu bukan mencuri.",
                 "Salsa|Iya. Telatnya kuakui. Tolong kasihkan laporan ini ke Ilham, ya. Aku belum sanggup ketemu dia.",
             },
         .RewardItem = CashReport,
         .Board = ReportBoard(),
         .Bond = 1,
         .Logic = 4,
         .Sharia = 3},
        {.Target = Ilham,
         .Objective = "Serahkan laporan kas ke Ilham",
         .Lines =
             {"Ilham|Masuk satu juta, keluar 850 ribu, sisa 150 ribu. Cocok semua. Sebentar... Salsa malah nombok?"},
         .Outcome =
             {
                 "Dovi|Meminta laporan itu hakmu, Ham. Menuduh di depan umum tanpa bukti, bukan.",
                 "Ilham|Yang nempel kertas itu... aku, Bung. Kucopot sekarang. Terus aku minta maaf ke Salsa, di depan "
                 "mading yang sama.",
                 "Ilham|Dan mulai bulan ini, laporan kas ditempel tiap bulan. Biar mading kita isinya angka, bukan "
                 "prasangka.",
             },
         .RequiredItem = CashReport,
         .Bond = 2,
         .Sharia = 4},
    };
}

} // namespace

// The giver is also the target of the first step, so the two have to change together. `News` has
// the same `Speaker|Text` shape as the dialogue.
SideQuest ClubCash() {
    return {
        .Id = "case.kas",
        .Title = "Kas yang Tidak Dilaporkan",
        .Theme = "Amanah, pencatatan & larangan menuduh tanpa bukti",
        .Summary = "Tuduhan tanpa nama ditempel di mading karena kas himpunan tidak pernah dilaporkan.",
        .Giver = Ilham,
        .Steps = Steps(),
        .Day = 5,
        .News = "Dovi (Batin)|Ada mahasiswa lewat depan kos sambil ribut soal tulisan di mading Kampus Cempaka.",
    };
}

} // namespace Dovi::Adventure::CaseContent
