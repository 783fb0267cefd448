/*
 * Builds the chapter in which Dimas sorts his expenses, works out what a loan offer really costs,
 * and covers his shortfall without it. RibaTrap gathers the scene data and calls Tasks, which
 * attaches the question lists and boards to the steps that need them. One calculation runs through
 * the whole chapter: needs of Rp400.000 against Rp300.000 in hand leave Rp100.000 to find, which
 * confirmed family help later covers. The helpers share no variables, so these figures stay
 * consistent only if the literals in questions, boards and dialogue are edited together.
 */
#include "model/content/Boards.h"
#include "model/content/Chapters.h"

namespace Dovi::Adventure::Chapters {
namespace {

using namespace AroundKos;

// Ends with the gap the rest of the chapter works on: 400.000 − 300.000 = 100.000. The 400.000 is
// food 140.000, transport 60.000 and study costs 200.000; the last of these appears on
// ExpensesBoard and in Dimas's dialogue but has no question of its own here.
std::vector<PuzzleStep> ExpensesQuestions() {
    // Options 0 and 1 of the first three steps use the names of the first two board groups, while
    // the third option varies and does not correspond to the board's third group. In the last step
    // the wrong choices are the total need and the money in hand, the two numbers that should be
    // subtracted.
    return {
        {.Prompt = "Uang makan masuk kelompok mana?",
         .Evidence = "Makan minggu ini • 140.000",
         .Explanation = "Makan tidak bisa menunggu bulan depan.",
         .Answer = 0,
         .Options = {"Kebutuhan mendesak", "Dapat ditunda", "Hiburan"}},
        {.Prompt = "Ongkos ke kampus masuk kelompok mana?",
         .Evidence = "Transport menuju kelas • 60.000",
         .Explanation = "Tanpa ongkos, Dimas tidak sampai ke kelas.",
         .Answer = 0,
         .Options = {"Kebutuhan mendesak", "Dapat ditunda", "Tabungan"}},
        {.Prompt = "Bagaimana dengan hiasan kamar?",
         .Evidence = "Dekorasi kamar • 80.000",
         .Explanation = "Dinding polos tidak mengganggu kuliah. Dekorasi bisa menunggu.",
         .Answer = 1,
         .Options = {"Kebutuhan mendesak", "Dapat ditunda", "Layak diutangkan"}},
        {.Prompt = "Berapa kekurangan Dimas yang sebenarnya?",
         .Evidence = "Kebutuhan mendesak 400.000 / Uang tersedia 300.000",
         .Explanation = "Kekurangannya Rp100.000, tidak sebesar yang ia takutkan.",
         .Answer = 2,
         .Options = {"Rp400.000", "Rp300.000", "Rp100.000"}},
    };
}

// Each card carries the index of its group in the list of names, counted from zero. Reordering
// those names would reassign the cards without a compile error, so names and indexes must be
// changed together.
ActivityBoard ExpensesBoard() {
    // Group 0 adds up to 140.000 + 60.000 + 200.000 = 400.000, the urgent total quoted in the last
    // question and in the outcome of c2.expenses. A new priced card in that group would break
    // those texts. The campus aid card has a group of its own because it is hoped-for income, not
    // an expense, and it carries no amount that could be added by mistake.
    return Boards::Sort(Kinds::Sort, Boards::SortInstruction,
                        {"Kebutuhan mendesak", "Dapat ditunda", "Belum boleh dihitung sebagai dana"},
                        {
                            {"Makan minggu ini • 140.000", 0, "Makan dilindungi."},
                            {"Transport menuju kelas • 60.000", 0, "Transport diperlukan untuk kelas."},
                            {"Dekorasi kamar • 80.000", 1, "Dekorasi tidak mendesak."},
                            {"Tagihan kuliah • 200.000", 0, "Tagihan kuliah masuk kebutuhan yang perlu direncanakan."},
                            {"Ganti casing telepon • 50.000", 1, "Casing masih berfungsi; penggantian dapat ditunda."},
                            {"Bantuan kampus belum disetujui", 2, "Permohonan bukan dana yang sudah diterima."},
                        });
}

// Separates three figures that are easy to confuse. Dimas receives 200.000 − 20.000 = 180.000,
// repays 3 × 80.000 = 240.000, and the charge for time is 240.000 − 200.000 = 40.000. The cash gap
// is 240.000 − 180.000 = 60.000, which is that 40.000 plus the 20.000 deducted up front.
std::vector<PuzzleStep> TermsQuestions() {
    // The third step measures against the recorded principal and the fourth against the cash
    // received, so their answers differ on purpose and must not be made equal. Several wrong
    // options come from one slip: 220.000 adds the deduction instead of subtracting it, 80.000 is
    // a single instalment, and 20.000 mistakes the deduction for the added charge.
    return {
        {.Prompt = "Berapa uang yang sampai ke tangan Dimas?",
         .Evidence = "Pokok tercatat 200.000 / Potongan di muka 20.000",
         .Explanation = "Uang yang benar-benar diterima hanya Rp180.000. Potongan perlu dibaca terpisah dari pokok.",
         .Answer = 1,
         .Options = {"Cair 200.000", "Cair 180.000", "Cair 220.000"}},
        {.Prompt = "Berapa yang harus dibayar seluruhnya?",
         .Evidence = "Tiga pembayaran, masing-masing 80.000",
         .Explanation = "3 × Rp80.000 menghasilkan total Rp240.000.",
         .Answer = 2,
         .Options = {"Total 80.000", "Total 200.000", "Total 240.000"}},
        {.Prompt = "Berapa tambahan atas pokok karena tempo?",
         .Evidence = "Pokok 200.000 / Wajib kembali 240.000 / Tambahan untuk pemberi pinjaman karena tempo",
         .Explanation = "Dalam contoh akad utang ini, Rp40.000 tambahan disyaratkan atas pokok karena waktu; itulah "
                        "persoalan riba yang diperiksa.",
         .Answer = 0,
         .Options = {"Tambahan 40.000", "Tambahan 20.000", "Tidak ada tambahan"}},
        {.Prompt = "Apa kesimpulan dari uang masuk dan uang keluar?",
         .Evidence = "Terima 180.000 / Bayar 240.000",
         .Explanation = "Selisih arus kas Rp60.000 memperlihatkan seluruh beban contoh ini, termasuk potongan di muka.",
         .Answer = 1,
         .Options = {"Selisih 20.000; masih ringan", "Selisih 60.000; minta seluruh syarat",
                     "Tidak ada selisih; langsung setuju"}},
    };
}

// Fixes which money counts before deciding how to spend it. Own funds of 300.000 plus certain
// family help of 100.000 give the 400.000 that the second step takes as available, so the first
// step has to come first.
std::vector<PuzzleStep> PlanQuestions() {
    // The entertainment step shows a remainder of 0 because the needs use up the funds exactly. If
    // a need became cheaper, that evidence and the next step's statement that there is no reserve
    // would both be wrong.
    return {
        {.Prompt = "Dana mana yang boleh dihitung?",
         .Evidence = "Uang sendiri 300.000 / Keluarga 100.000, pasti / Kampus belum menjawab",
         .Explanation = "Rencana hanya bersandar pada uang yang ada dan bantuan yang sudah pasti.",
         .Answer = 2,
         .Options = {"Semuanya, termasuk bantuan kampus", "Upah sambilan bulan depan",
                     "Uang sendiri dan bantuan keluarga"}},
        {.Prompt = "Apa yang dibiayai lebih dulu?",
         .Evidence = "Dana tersedia 400.000",
         .Explanation = "Makan, transport, dan kebutuhan kuliah menghabiskan tepat Rp400.000.",
         .Answer = 0,
         .Options = {"Makan, transport, dan kuliah", "Dekorasi dan hiburan", "Sedikit-sedikit untuk semuanya"}},
        {.Prompt = "Bagaimana dengan langganan hiburan?",
         .Evidence = "Langganan hiburan 90.000 / Sisa dana 0",
         .Explanation = "Keinginan ditunda sampai ada uangnya, bukan diutangkan.",
         .Answer = 1,
         .Options = {"Ambil dari uang makan", "Tunda sampai ada dana", "Bayar dengan pinjaman"}},
        {.Prompt = "Bagaimana kalau keadaan berubah?",
         .Evidence = "Rencana ini tidak menyisakan cadangan",
         .Explanation = "Rencana boleh diperbaiki. Makin cepat dibicarakan, makin banyak pilihannya.",
         .Answer = 0,
         .Options = {"Hitung ulang dan bicarakan lagi", "Pendam sendiri", "Ambil pinjaman tercepat"}},
    };
}

// Here the limit is the full 400.000 including family help, not the 300.000 Dimas holds at first.
// The closing notes explain that difference and why the campus aid is left out of it.
ActivityBoard PlanBoard() {
    // The three needs have separate indexes and fill the limit exactly: 140.000 + 60.000 + 200.000
    // = 400.000. Adding decoration would bring the plan to 480.000 and the subscription to
    // 490.000, so neither Extra row fits beside them. Raising any need without raising the limit
    // would leave the intended plan over budget.
    return Boards::Budget(Boards::BudgetInstruction, 400'000,
                          {
                              {"Makan minggu ini", 140'000, 0},
                              {"Transport kuliah", 60'000, 1},
                              {"Kebutuhan kuliah", 200'000, 2},
                              {"Dekorasi kamar", 80'000, ActivityBoard::Extra},
                              {"Langganan hiburan", 90'000, ActivityBoard::Extra},
                          },
                          {"Dana Rp300.000 + bantuan keluarga terkonfirmasi Rp100.000 menutup kebutuhan Rp400.000.",
                           "Bantuan kampus yang belum disetujui tidak dihitung sebagai dana tersedia."});
}

// Each stage supplies what a later one uses: c2.expenses finds the shortfall, c2.ask names the
// questions to put to a loan, c2.terms applies them, and c2.support establishes which help is
// certain. c2.plan then depends on that certainty to reach 400.000, so it must stay after
// c2.support.
std::vector<AdventureTask> Tasks() {
    // "Buku anggaran" is the target of both c2.expenses and c2.plan, with different boards and
    // steps, so the Id and not the target identifies the task. The example in c2.terms, 2 × 60.000
    // = 120.000, uses other figures than TermsQuestions and so does not give its answers away.
    // That task has Steps but no Board.
    return {
        {.Id = "c2.arrival",
         .Title = "Cari kamar Dimas",
         .Target = "Papan arah",
         .Speaker = "Dovi",
         .Introduction = "Ruang bersama lewat sini, lalu tangga ke kamar Dimas. Papannya miring, tapi panahnya masih "
                         "bisa dipercaya.",
         .Outcome = "Ikuti pintu ke ruang bersama, terus naik. Semoga Dimas mau diajak ngobrol.",
         .Area = DimasRoom},
        {.Id = "c2.listen",
         .Title = "Dengarkan kebutuhan",
         .Target = "Dimas",
         .Speaker = "Dimas",
         .Introduction = "Uangku tinggal Rp300.000, Dov. Makan 140.000, transport 60.000, kebutuhan kuliah 200.000. "
                         "Terus iklan ini bilang bisa cair hari ini juga... Aku harus gimana?",
         .Outcome = "Iya, ya... hitung dulu kurangnya dari yang benar-benar perlu. Tenang, angka-angka ini cuma "
                    "simulasi di bukuku. Dompetmu nggak ikut kepakai.",
         .Area = DimasRoom},
        {.Id = "c2.expenses",
         .Title = "Kelompokkan kebutuhan",
         .Target = "Buku anggaran",
         .Speaker = "Dovi",
         .Introduction = "Kita taruh tiap kartu di kelompoknya, Dim. Mendahulukan kebutuhan bukan berarti nggak boleh "
                         "senang-senang selamanya. Cuma antre dulu.",
         .Outcome = "Yang mendesak Rp400.000, yang ada Rp300.000. Jadi kurangnya Rp100.000. Masih bikin pusing, tapi "
                    "sekarang pusingnya ada ukurannya.",
         .Area = DimasRoom,
         .Board = ExpensesBoard(),
         .Steps = ExpensesQuestions()},
        {.Id = "c2.ask",
         .Title = "Tanyakan syarat",
         .Target = "Ustadz Farid",
         .Speaker = "Ustadz Farid",
         .Introduction = "Duduklah dulu. Tiap tawaran pinjaman, ajukan tiga pertanyaan: berapa yang diterima, berapa "
                         "yang wajib dikembalikan, dan apa yang ditambahkan karena waktu.",
         .Outcome = "Catat pokoknya, potongannya, jadwalnya, lalu totalnya. Sesudah keempatnya terang, barulah bicara "
                    "setuju atau tidak.",
         .Area = GroundFloor},
        {.Id = "c2.terms",
         .Title = "Uraikan penawaran",
         .Target = "Telepon Dimas",
         .Speaker = "Dovi",
         .Introduction = "Cicilan selalu kelihatan kecil. Dua kali Rp60.000, misalnya, ya tetap Rp120.000. Sekarang "
                         "kita uraikan tawaran ini, dari yang tertulis di layar saja.",
         .Outcome = "Tawarannya tidak diambil. Sekarang Dimas bisa membedakan tiga angka: uang yang diterima, pokok "
                    "yang dicatat, dan total yang harus kembali.",
         .Area = DimasRoom,
         .Steps = TermsQuestions()},
        {.Id = "c2.support",
         .Title = "Periksa bantuan",
         .Target = "Papan bantuan",
         .Speaker = "Dovi",
         .Introduction = "Keluarga sudah pasti mengirim Rp100.000. Penjadwalan ulang dari kampus belum disetujui. "
                         "Kerja sambilan baru dibayar bulan depan.",
         .Outcome = "Tiga kabar baik, tapi baru satu yang bisa dipegang. Yang sudah pasti kutulis pakai pulpen. Yang "
                    "masih harapan, pakai pensil dulu.",
         .Area = GroundFloor},
        {.Id = "c2.plan",
         .Title = "Susun rencana",
         .Target = "Buku anggaran",
         .Speaker = "Dimas",
         .Introduction = "Oke... kita susun. Cuma pakai uang yang ada sama bantuan yang sudah pasti, kan? Kalau aku "
                         "mulai ngitung yang belum tentu, tolong senggol.",
         .Outcome =
             "Rp300.000 tambah Rp100.000 dari rumah... pas Rp400.000. Cukup, Dov. Beneran cukup, tanpa pinjaman itu!",
         .Area = DimasRoom,
         .Board = PlanBoard(),
         .Steps = PlanQuestions()},
        {.Id = "c2.send",
         .Title = "Sampaikan rencana",
         .Target = "Dimas",
         .Speaker = "Dimas",
         .Introduction = "Malam ini aku telepon rumah buat mastiin kirimannya. Besok kutanyakan lagi permohonanku ke "
                         "kampus. Dan kalau ada yang berubah... aku bakal cerita, nggak dipendam.",
         .Outcome = "Rencananya kusimpan, tawarannya kutolak. Lega banget. Oh iya, semua ini cuma di dalam cerita, "
                    "kok. Nggak ada pesan yang terkirim ke luar permainan.",
         .Area = DimasRoom},
    };
}

} // namespace

// Returns a complete chapter by value, so the caller owns its copy and can change it without
// affecting a later call to this function.
AdventureChapter RibaTrap() {
    // Members are named in the same order as in MaysirIllusion, which C++ requires of designated
    // initializers, so a new member must be placed where AdventureChapter declares it. In Optional
    // the commas, not the line breaks, separate the entries, and each entry starts with the
    // speaker's name and a bar. Ending states that the campus aid is still uncertain, in line with
    // PlanBoard, which leaves it out of the funds.
    return {
        .StartArea = DimasRoom,
        .Title = "Jebakan Riba",
        .Subtitle = "02 / Ruang untuk berpikir",
        .Introduction = "Di kamar kosnya, Dimas sudah satu jam menatap tawaran pinjaman yang sama. Tagihan kuliah dan "
                        "uang makan datang berbarengan. Kamu ke sini untuk mendengar dan ikut membaca angkanya. "
                        "Keputusannya tetap milik Dimas.",
        .Ending = "Dimas menutup tawaran yang memberatkan itu dan menempel rencananya di dinding. Bantuan kampus belum "
                  "pasti, tetapi kebutuhan pokoknya aman. Dan obrolan dengan keluarga, yang paling ia takutkan, "
                  "akhirnya dimulai.",
        .Areas = SceneAreas(),
        .Optional =
            {
                "Ibu kos|Jadwal piket sampai nomor yang bisa dimintai bantuan, semua ada di papan ruang bersama. "
                "Sayangnya yang dibaca cuma sandi wifi.",
                "Ustadz Farid|Tidak setiap jual beli yang dibayar belakangan itu pinjaman berbunga. Lihat dulu jenis "
                "akadnya, baca syaratnya, baru menilai.",
                "Dimas|Aku tuh... takut kelihatan nggak becus ngurus diri sendiri. Tapi kamu dengerin dulu, nggak "
                "langsung ceramah. Makanya catatanku berani kubuka.",
            },
        .Tasks = Tasks(),
    };
}

} // namespace Dovi::Adventure::Chapters
