/*
 * Builds two linked side quests about a friendship strained by an unpaid loan: the first settles
 * the debt, the second uncovers the phishing that caused it. The last function sets their order,
 * and the helpers provide steps and boards. In both quests the player first inspects evidence,
 * then works out a solution on a second board, receives a document for it and delivers that
 * document to another character. The second quest's dialogue refers to the letter from the first,
 * so they can't be played in reverse.
 */
#include "model/content/Boards.h"
#include "model/content/QuestTables.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure::SideQuestContent {
namespace {

// The four findings show one gap after another: a bare chat message, no written amount, no due
// date and no witness or receipt. Dovi's advice in the following Outcome, to write down amount and
// term before witnesses, answers these points. The sum of Rp5.000.000 comes from Pak Fadli's
// memory of a bank statement, and it is the figure the later instalments are measured against.
ActivityBoard RecordFindings() {
    return Boards::Inspect(
        "Klik setiap bagian catatan untuk melihat apa yang tertulis.",
        {
            {"Chat \"Pinjam dulu ya, Fad\"", "Hanya ada chat singkat tanpa rincian."},
            {"Jumlah pinjaman", "Jumlah tidak tertulis; Pak Fadli mengingat Rp5.000.000 dari mutasi rekening."},
            {"Tanggal jatuh tempo", "Tidak pernah disepakati kapan harus lunas."},
            {"Saksi / tanda terima", "Tidak ada saksi atau tanda terima."},
        });
}

// Two groups mean the row numbers are 0 for fair and 1 for unfair, with three rows in each. Two
// rows look alike but part on one condition: a delay is fair because Bima is truly in difficulty,
// while pretending to be unable to pay is not. Forgiving part of the debt is also fair, but its
// text calls it voluntary, so the dialogue shouldn't present it as something Pak Fadli owes.
ActivityBoard SettlementBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih usulan di kiri, lalu kelompokkan di kanan.",
        {"Penyelesaian yang adil", "Tidak adil / dilarang"},
        {
            {"Jadwal cicilan tertulis sesuai kemampuan Bima", 0,
             "Cicilan tertulis membuat kewajiban jelas dan bisa dipenuhi."},
            {"Memberi tangguh karena Bima benar-benar kesulitan", 0,
             "Pemberi pinjaman dianjurkan memberi tangguh kepada yang kesulitan (QS Al-Baqarah: 280)."},
            {"Merelakan sebagian sebagai sedekah (pilihan Pak Fadli)", 0,
             "Merelakan sebagian utang orang yang kesulitan bernilai sedekah, tetapi tidak wajib."},
            {"Menambah denda bunga karena telat", 1, "Tambahan atas pinjaman yang disyaratkan termasuk riba."},
            {"Mengumumkan utang Bima di grup alumni", 1, "Membuka aib orang lain merusak kehormatan dan persahabatan."},
            {"Pura-pura tidak mampu padahal mampu", 1, "Menunda pembayaran padahal mampu adalah kezaliman."},
        });
}

// The settlement step hands out InstallmentLetter and the last step requires it, so Bima must
// agree before Pak Fadli is asked to. The terms add nothing to the loan: at Rp500.000 a month, the
// Rp5.000.000 from the record takes 10 payments, in line with the board's verdict against added
// interest. Bima puts off explaining how he lost his money; that promise is the lead-in to the
// next quest and should stay if the lines are edited.
std::vector<QuestStep> LoanSteps() {
    return {
        {.Target = Fadli,
         .Objective = "Dengarkan Pak Fadli",
         .Lines =
             {
                 "Pak Fadli|Orang mengira gaji dosen itu besar. Hipotesis yang keliru. Tapi karena itulah Bima, "
                 "sahabat SMA saya, beberapa kali meminjam.",
                 "Pak Fadli|Biasanya ia tepat waktu. Pinjaman terakhir ini sudah lewat berbulan-bulan, dan ia sulit "
                 "dihubungi. Pesan saya cuma centang satu.",
                 "Dovi|Boleh saya lihat catatan pinjamannya, Pak?",
             }},
        {.Target = Fadli,
         .Objective = "Periksa catatan pinjaman",
         .Outcome =
             {
                 "Dovi|Pinjaman tanpa catatan gampang jadi salah paham, Pak. QS Al-Baqarah: 282 menganjurkan jumlah "
                 "dan temponya ditulis, dengan saksi.",
                 "Pak Fadli|Dan itu saya ajarkan tiap semester. Tolong temui Bima lebih dulu, ya. Kalau saya yang "
                 "datang, ia merasa ditagih. Saya tak mau kehilangan sahabat.",
             },
         .Board = RecordFindings(),
         .Logic = 3},
        {.Target = Bima,
         .Objective = "Temui Bima",
         .Lines =
             {
                 "Bima|Fadli yang nyuruh, ya? Aku nggak kabur, Dov. Aku malu. Tiap namanya muncul di layar, HP-nya "
                 "kubalik.",
                 "Bima|Uangku habis. Sebabnya nanti kuceritakan. Sekarang aku cuma sanggup bayar sedikit-sedikit.",
                 "Dovi|Sedikit-sedikit juga tetap membayar, Mas. Kita cari jalan yang adil buat berdua.",
             }},
        {.Target = Bima,
         .Objective = "Susun penyelesaian yang adil",
         .Outcome = {"Bima|Lima ratus ribu sebulan, aku sanggup. Tulis jadi surat kesepakatan, ya. Biar kali ini nggak "
                     "cuma modal ingatan."},
         .RewardItem = InstallmentLetter,
         .Board = SettlementBoard(),
         .Sharia = 4},
        {.Target = Fadli,
         .Objective = "Serahkan surat ke Pak Fadli",
         .Lines = {"Pak Fadli|Jumlahnya jelas, cicilannya jelas, tanggalnya jelas. Nilai A. Saya setuju, tanpa "
                   "tambahan serupiah pun."},
         .Outcome = {"Pak Fadli|Tahu tidak, Dovi? Yang membuat saya susah tidur bukan uangnya. Saya takut kehilangan "
                     "teman sebangku."},
         .RequiredItem = InstallmentLetter,
         .Bond = 1},
    };
}

// Read together, the findings trace the fraud: a file posing as an invitation opens access to the
// phone, a code message and an unknown transfer follow, and a false bank contact turns up in chat.
// Dovi's diagnosis of phishing in the next Outcome rests on them. The false contact is also why
// the emergency board insists on the number from the card or the official app.
ActivityBoard PhoneFindings() {
    return Boards::Inspect(
        "Klik setiap bagian HP untuk mencatat temuan.",
        {
            {"File \"Undangan Pernikahan.apk\"",
             "Undangan asli tidak berbentuk aplikasi .apk; file ini membuka akses ke HP."},
            {"SMS berisi kode OTP", "OTP adalah kunci transaksi dan tidak boleh dibagikan kepada siapa pun."},
            {"Notifikasi transfer yang tidak dilakukan",
             "Ada transfer yang tidak dilakukan Bima: tanda rekening diambil alih."},
            {"Kontak \"CS Bank\" lewat chat", "Bank tidak meminta data lewat chat pribadi; nomor ini palsu."},
        });
}

// The number is the zero-based place of the action in the correct sequence, not its place in this
// list. The rows are listed as 1, 0, 3, 2, 4, 5, so the list order differs from the solution:
// disconnect, block the account, change PIN and passwords, write the chronology, report, warn
// contacts. Passwords are changed after the app has been cut off and removed. The values 0 to 5
// occur once each; a duplicate would leave one place without an action.
ActivityBoard EmergencySteps() {
    return Boards::Sequence(
        "Pilih tindakan di kiri, lalu letakkan pada urutan langkahnya.",
        {
            {"Hubungi call center resmi & blokir rekening", 1,
             "Blokir lewat nomor di kartu atau aplikasi resmi, bukan nomor dari chat."},
            {"Putuskan internet, hapus aplikasi mencurigakan", 0,
             "Memutus internet menghentikan akses aplikasi jahat."},
            {"Tulis kronologi & simpan bukti", 3, "Kronologi dan bukti (tangkapan layar, mutasi) diperlukan bank."},
            {"Ganti PIN & kata sandi, jangan bagikan OTP", 2, "PIN dan kata sandi baru menutup akses penipu."},
            {"Lapor ke bank & kanal resmi (OJK 157)", 4,
             "Laporkan ke bank, lalu ke kanal resmi seperti Kontak OJK 157."},
            {"Kabari kontak bahwa nomornya disalahgunakan", 5, "Kontak perlu tahu agar tidak ikut tertipu."},
        });
}

// Bima's emergency step rewards Chronology, and the bank step requires it, so the report can't be
// handed in before the board is solved. The bank officer promises no result, and the last step
// accordingly says the report is being processed, not that the money came back; keep later text
// within that. Bima's remark that the first instalment was sent according to the letter depends on
// the loan quest being finished.
std::vector<QuestStep> PhishingSteps() {
    return {
        {.Target = Bima,
         .Objective = "Dengarkan cerita Bima",
         .Lines =
             {
                 "Bima|Aku janji mau cerita, kan. Bulan lalu ada chat, isinya file undangan nikah. Kubuka, kupasang. "
                 "Aku cuma penasaran siapa yang nikah.",
                 "Bima|Besoknya tabunganku ludes. Saking malunya, aku pinjam sana-sini buat nutupin. Termasuk ke "
                 "Fadli.",
                 "Dovi|Ya Allah, Mas. Boleh kuperiksa HP-nya?",
             }},
        {.Target = Bima,
         .Objective = "Periksa HP Bima",
         .Outcome = {"Dovi|Ini phishing, Mas. Orang dipancing pakai file atau tautan palsu, lalu data dan uangnya "
                     "diambil. Kita harus gerak cepat."},
         .Board = PhoneFindings(),
         .Logic = 3},
        {.Target = Bima,
         .Objective = "Susun langkah darurat",
         .Outcome = {"Bima|Rekening udah diblokir, semua sandi udah kuganti. Ini kronologinya. Malu nulisnya, tapi "
                     "kutulis lengkap."},
         .RewardItem = Chronology,
         .Board = EmergencySteps(),
         .Logic = 4},
        {.Target = Bank,
         .Objective = "Serahkan kronologi ke petugas bank",
         .Lines = {"Petugas Bank Syariah|Laporannya kami proses, dan transfer yang tidak sah akan kami periksa. "
                   "Hasilnya tidak bisa kami jamin, tetapi laporan yang cepat sangat membantu."},
         .Outcome = {"Petugas Bank Syariah|Menjaga harta termasuk tujuan syariat. Ikhtiarnya sudah, sekarang sabarnya. "
                     "Dan mohon, jangan menutup kerugian dengan utang berbunga."},
         .RequiredItem = Chronology,
         .Sharia = 3},
        {.Target = Bima,
         .Objective = "Kabari Bima",
         .Lines =
             {
                 "Dovi|Laporannya sudah diterima bank, Mas. Sekarang sedang diproses.",
                 "Bima|Alhamdulillah, bisa napas lagi. Tadi cicilan pertama juga udah kukirim ke Fadli, sesuai surat. "
                 "Dia balas pakai stiker jempol.",
                 "Dovi|Mengambil harta orang secara batil itu dilarang (QS An-Nisa': 29). Mas itu korban, bukan "
                 "pelaku. Sekarang tinggal menjaga harta dan melunasi utang dengan jujur.",
             },
         .Bond = 1},
    };
}

} // namespace

// The loan quest has no prerequisite and opens the pair. The phishing quest names "dosen.loan" in
// Requires, a plain string that must match the Id above it letter for letter. Its Summary gives
// away that Bima was a phishing victim, which the first quest's dialogue deliberately leaves open.
std::vector<SideQuest> FriendshipQuests() {
    return {
        {.Id = "dosen.loan",
         .Title = "Pinjaman Sahabat",
         .Theme = "Qardh & mencatat utang",
         .Summary = "Pinjaman Pak Fadli kepada sahabat SMA-nya, Bima, tak kunjung lunas.",
         .Steps = LoanSteps()},
        {.Id = "dosen.phishing",
         .Title = "Tautan Undangan",
         .Theme = "Phishing & menjaga harta",
         .Summary = "Bima ternyata korban phishing lewat file undangan palsu.",
         .Requires = {"dosen.loan"},
         .Steps = PhishingSteps()},
    };
}

} // namespace Dovi::Adventure::SideQuestContent
