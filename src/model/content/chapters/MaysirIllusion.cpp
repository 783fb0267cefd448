/*
 * Builds the chapter in which a Rp20.000 prize ticket is taken apart and then replaced by a shared
 * afternoon with an open budget. MaysirIllusion is the entry point; it calls Tasks, which calls
 * the question and board helpers and stores their results in the tasks that use them. The helpers
 * keep no state, so they can run in any order and build fresh values on each call. Amounts are
 * typed separately into questions, dialogue and board rows, and nothing here compares them, so a
 * changed figure has to be followed through by hand.
 */
#include "model/content/Boards.h"
#include "model/content/Chapters.h"

namespace Dovi::Adventure::Chapters {
namespace {

using namespace AroundKos;

// Answer is a position in Options counted from zero: in the first step 1 selects "Peluang hadiah
// saja", the second string. Inserting or reordering options means updating Answer too, since a
// wrong index still compiles.
std::vector<PuzzleStep> RulesQuestions() {
    // The steps build one argument, so their order matters to the reader: money buys a chance, a
    // losing ticket is worth nothing, the prize is other people's money, and a free coupon stakes
    // nothing by contrast. Designated initializers must also follow the member order of
    // PuzzleStep, or the code will not compile.
    return {
        {.Prompt = "Apa yang dibeli dengan satu tiket?",
         .Evidence = "Harga tiket 20.000 / Tidak disertai barang",
         .Explanation = "Pembeli tidak menerima barang atau jasa, hanya peluang.",
         .Answer = 1,
         .Options = {"Barang senilai Rp20.000", "Peluang hadiah saja", "Tabungan yang bisa diambil"}},
        {.Prompt = "Apa yang terjadi pada tiket yang kalah?",
         .Evidence = "Huruf kecil: tiket kalah tidak dapat ditukar",
         .Explanation = "Yang kalah kehilangan seluruh uang tiketnya.",
         .Answer = 2,
         .Options = {"Uangnya dikembalikan", "Ditukar dengan barang", "Hangus"}},
        {.Prompt = "Dari mana hadiahnya berasal?",
         .Evidence = "Hadiah diambil dari hasil penjualan tiket",
         .Explanation = "Yang dibawa pulang pemenang adalah uang peserta lain.",
         .Answer = 0,
         .Options = {"Setoran para peserta", "Sumbangan sponsor", "Laba usaha lapak"}},
        {.Prompt = "Apa bedanya dengan hadiah gratis?",
         .Evidence = "Pembanding: kupon cuma-cuma, tanpa setoran",
         .Explanation = "Tanpa setoran, tidak ada uang yang dipertaruhkan.",
         .Answer = 1,
         .Options = {"Hanya beda besar hadiah", "Hadiah gratis tidak mempertaruhkan uang", "Tidak ada bedanya"}},
    };
}

// Covers the same four facts as RulesQuestions, in the same order, so a reworded rule has to be
// changed in both places. The c3.rules task carries the two together.
ActivityBoard RulesBoard() {
    // These rows hold a label and a finding, with no group index or cost as in PlanBoard. The
    // Rp20.000 must agree with the evidence of the first question and with Raka's opening line in
    // c3.arrival.
    return Boards::Inspect(Boards::SortInstruction,
                           {
                               {"Harga tiket", "Tiket berbayar Rp20.000 hanya membeli peluang hadiah."},
                               {"Syarat tiket kalah", "Tiket kalah hangus dan tidak ditukar barang."},
                               {"Sumber hadiah", "Hadiah berasal dari kumpulan setoran peserta."},
                               {"Pembanding hadiah gratis", "Hadiah gratis tanpa setoran berbeda dari taruhan ini."},
                           });
}

// The figures hang together: ten participants with one ticket each pay 10 × 20.000 = 200.000, and
// one winner leaves 10 − 1 = 9 who lose their stake. Changing the number of participants touches
// the letters A–J, the options, the explanations, and the dialogue of c3.records and c3.listen,
// which also speak of nine.
std::vector<PuzzleStep> RecordsQuestions() {
    // Wrong options are plausible misreadings, not random values: "1 peserta" is the lone winner
    // on the poster, "9 peserta" leaves that winner out, and "20.000" is the price of a single
    // ticket. Keep that link when replacing them, and keep exactly one option that fits the
    // evidence.
    return {
        {.Prompt = "Berapa orang yang ikut?",
         .Evidence = "Daftar A–J: sepuluh peserta / satu tiket per peserta",
         .Explanation = "Ada sepuluh peserta pada contoh ini, bukan satu orang yang terlihat di poster.",
         .Answer = 0,
         .Options = {"10 peserta", "1 peserta", "9 peserta"}},
        {.Prompt = "Berapa setoran yang terkumpul?",
         .Evidence = "10 peserta × tiket 20.000",
         .Explanation = "Setoran bersama Rp200.000. Angka ini membantu membaca arus uang contoh, bukan memperkirakan "
                        "peluang undian lain.",
         .Answer = 2,
         .Options = {"20.000", "100.000", "200.000"}},
        {.Prompt = "Bagaimana nasib peserta selain A?",
         .Evidence = "A menerima hadiah; B, C, D, E, F, G, H, I, J tidak menerima apa pun",
         .Explanation = "Sembilan orang kehilangan setoran. Foto pemenang tidak menceritakan hasil mereka.",
         .Answer = 1,
         .Options = {"Semua mendapat bagian", "9 kehilangan setoran", "9 menerima uangnya kembali"}},
        {.Prompt = "Bagaimana menanggapi pesan itu?",
         .Evidence = "PESAN PROMOSI: beli lagi agar kerugian kemarin kembali",
         .Explanation = "Pengeluaran sebelumnya tidak menjamin hasil pembelian berikutnya. Berhenti melindungi "
                        "kebutuhan yang masih tersisa.",
         .Answer = 0,
         .Options = {"Berhenti; hasil berikutnya tidak dijamin", "Beli lagi; giliran menang sudah dekat",
                     "Beli dua supaya cepat balik modal"}},
    };
}

// Follows the budget from choices to remainder: 40.000 + 20.000 + 10.000 = 70.000 spent, then
// 100.000 − 70.000 = 30.000 in reserve. The last step takes the previous total as given, so these
// two must stay in this order.
std::vector<PuzzleStep> PlanQuestions() {
    // In the total question, Rp60.000 is what results if cleaning is forgotten (40.000 + 20.000),
    // and Rp100.000 is the whole budget mistaken for the spending.
    return {
        {.Prompt = "Peserta duduk di mana?",
         .Evidence = "Kursi sewa 80.000 / Tikar boleh dipinjam",
         .Explanation = "Tikar yang dipinjam dengan izin menyisakan anggaran untuk hal lain.",
         .Answer = 2,
         .Options = {"Sewa kursi", "Ambil tikar diam-diam", "Pinjam tikar dengan izin"}},
        {.Prompt = "Mana yang dinikmati semua peserta?",
         .Evidence = "Minuman 40.000 / Hadiah promosi 70.000",
         .Explanation = "Uang bersama dipakai untuk manfaat bersama.",
         .Answer = 0,
         .Options = {"Minuman untuk semua", "Hadiah untuk satu orang", "Tiket undian"}},
        {.Prompt = "Berapa total biayanya?",
         .Evidence = "Minuman 40.000 / Poster 20.000 / Kebersihan 10.000",
         .Explanation = "Ketiganya berjumlah Rp70.000, masih di dalam anggaran.",
         .Answer = 1,
         .Options = {"Rp60.000", "Rp70.000", "Rp100.000"}},
        {.Prompt = "Sisanya untuk apa?",
         .Evidence = "Anggaran 100.000 / Terpakai 70.000",
         .Explanation = "Sisa Rp30.000 dicatat sebagai cadangan. Anggaran tidak wajib habis.",
         .Answer = 0,
         .Options = {"Simpan sebagai cadangan", "Belikan tiket berhadiah", "Habiskan saja"}},
    };
}

// Puts the choices from PlanQuestions on a board with a limit. Poster and cleaning are one row of
// 30.000 here but 20.000 and 10.000 in the questions, so a change to either part must also reach
// this sum.
ActivityBoard PlanBoard() {
    // The mat and the rented chair share index 0, as two answers to the same need. With the mat
    // the plan costs 0 + 40.000 + 30.000 = 70.000; with the chair it would be 150.000, above the
    // 100.000 limit. The promotional prize is marked Extra, and adding it to the mat plan would
    // give 140.000, also too much.
    return Boards::Budget(Boards::BudgetInstruction, 100'000,
                          {
                              {"Tikar pinjaman + izin", 0, 0},
                              {"Kursi sewa", 80'000, 0},
                              {"Minuman semua peserta", 40'000, 1},
                              {"Poster dan kebersihan", 30'000, 2},
                              {"Hadiah promosi", 70'000, ActivityBoard::Extra},
                          },
                          {"Tikar dipinjam dengan izin; minuman Rp40.000, poster dan kebersihan Rp30.000.",
                           "Total Rp70.000, cadangan Rp30.000. Tidak ada pembayaran untuk peluang hadiah."});
}

// Lists the tasks in story order, and the dialogue relies on it: c3.listen quotes the nine losers
// found in c3.records, and c3.prepare carries out the budget settled in c3.plan. Moving a task
// would make characters refer to things that have not happened yet.
std::vector<AdventureTask> Tasks() {
    // Id is what tells tasks apart, because Target repeats: Raka is the target of c3.arrival,
    // c3.listen and c3.close. Speaker cannot be derived from Target either, as Dovi speaks in
    // c3.close. Board and Steps are left at their defaults where a task is conversation, and
    // c3.records has Steps without a Board.
    return {
        {.Id = "c3.arrival",
         .Title = "Temui Raka",
         .Target = "Raka",
         .Speaker = "Raka",
         .Introduction = "Bro, tiket cuma Rp20.000, hadiahnya ratusan ribu! Iya, iya, aku tahu bisa kalah. Tapi kalau "
                         "ternyata hari ini hokiku, terus aku nggak ikut? Nyesek, Bro.",
         .Outcome =
             "Ya udah, ya udah. Cek syaratnya dulu di lapak, baru bayar. Tapi sat-set, ya. Hoki nggak suka nunggu.",
         .Area = Yard},
        {.Id = "c3.rules",
         .Title = "Buka syarat",
         .Target = "Poster promosi",
         .Speaker = "Dovi",
         .Introduction = "Hadiah gratis itu satu hal. Tiket berbayar yang hangus kalau kalah, itu hal lain. Yang ini "
                         "termasuk mana? Coba kubaca huruf-huruf kecilnya.",
         .Outcome = "Jelas sekarang. Di sini orang membayar cuma untuk peluang dapat hadiah. Kalau kalah, tiketnya "
                    "hangus, dan uangnya ikut.",
         .Area = Yard,
         .Board = RulesBoard(),
         .Steps = RulesQuestions()},
        {.Id = "c3.records",
         .Title = "Bandingkan hasil",
         .Target = "Catatan peserta",
         .Speaker = "Dovi",
         .Introduction = "Satu cerita sukses belum jadi data. Kubaca catatannya dari atas sampai bawah, lalu "
                         "kucocokkan tiap angka dengan artinya.",
         .Outcome = "Di poster ada satu pemenang. Di catatan ada sembilan orang yang kehilangan setoran. Pantas "
                    "posternya nggak muat.",
         .Area = Yard,
         .Steps = RecordsQuestions()},
        {.Id = "c3.listen",
         .Title = "Bicarakan alternatif",
         .Target = "Raka",
         .Speaker = "Raka",
         .Introduction = "Sembilan dari sepuluh, Bro? Buset. Oke, ganti rencana. Aku tuh sebenarnya cuma pengin "
                         "ramai-ramai. Gimana kalau sore tukar buku? Biaya minumnya kita umumkan dari awal.",
         .Outcome = "Gas, bawa rencananya ke ruang bersama! Ternyata mau kumpul doang nggak perlu tiket taruhan, ya.",
         .Area = Yard},
        {.Id = "c3.plan",
         .Title = "Rancang sore warga",
         .Target = "Meja kegiatan",
         .Speaker = "Dovi",
         .Introduction = "Anggaran acaranya Rp100.000, terpisah dari dompetku. Pilih yang manfaatnya dirasakan semua "
                         "peserta, bukan yang kelihatan paling heboh.",
         .Outcome = "Tikar pinjam, minuman Rp40.000, bahan poster Rp20.000, kebersihan Rp10.000. Masih ada cadangan "
                    "Rp30.000. Rapi.",
         .Area = GroundFloor,
         .Board = PlanBoard(),
         .Steps = PlanQuestions()},
        {.Id = "c3.prepare",
         .Title = "Siapkan kegiatan",
         .Target = "Rak buku",
         .Speaker = "Raka",
         .Introduction = "Buku udah dipilah, daftar pinjaman udah ditulis, minuman siap. Rincian biaya kutempel di "
                         "pintu, hurufnya gede semua. Nggak ada huruf kecil di posterku, Bro!",
         .Outcome =
             "Eh, warga beneran datang! Ramai, Bro! Dan lihat nih, dua puluh ribuku masih utuh. Nggak jadi tiket.",
         .Area = GroundFloor},
        {.Id = "c3.close",
         .Title = "Tutup kegiatan",
         .Target = "Raka",
         .Speaker = "Dovi",
         .Introduction = "Aku nggak bisa menjanjikan hoki, Ka. Tapi kesepakatan yang jelas dan sore yang seru begini, "
                         "itu bisa kita bikin lagi kapan saja.",
         .Outcome = "Tikar digulung, buku-buku pulang dengan pemilik baru. Lalu HP-ku bergetar. Naya: ada yang nggak "
                    "beres dengan barang di bazar warga.",
         .Area = GroundFloor},
    };
}

} // namespace

// Has external linkage, while the helpers sit in an unnamed namespace. That matters because the
// Riba chapter defines its own PlanQuestions, PlanBoard and Tasks in the same enclosing namespace,
// and the names would otherwise clash at link time.
AdventureChapter MaysirIllusion() {
    // StartArea matches the Area of the first task, so the two should move together. Optional
    // entries put the speaker's name before a bar and the line after it. Adjacent string literals
    // are joined by the compiler, so a comma dropped between two entries would silently merge them
    // into one.
    return {
        .StartArea = Yard,
        .Title = "Ilusi Maysir",
        .Subtitle = "03 / Peluang bukan rencana",
        .Introduction = "Raka menemukan promosi tiket berhadiah. Bayar sedikit, dan siapa tahu jadi seperti si "
                        "pemenang yang tersenyum lebar di poster. Kamu mengajaknya maju selangkah, untuk membaca apa "
                        "yang tidak dicetak besar-besar.",
        .Ending =
            "Uang Raka tetap di sakunya, untuk hal yang memang ia perlukan. Sore itu ruang bersama ramai oleh orang "
            "bertukar buku. Biayanya jelas, tertempel di pintu, dan tak seorang pun pulang sebagai yang kalah.",
        .Areas = SceneAreas(),
        .Optional =
            {
                "Dimas|Aku juga pernah kepincut janji serba cepat... kamu tahu sendiri. Nanya baik-baik itu bukan "
                "ngetawain harapan teman, kok.",
                "Penjaga lapak|Yang masuk poster ya yang menang saja, Mas. Masa yang kalah dipajang? Catatan "
                "pesertanya ada di meja, kalau mau lihat.",
                "Raka|Jujur, Bro, yang bikin aku berhenti tadi tuh desain posternya. Aku bisa bikin yang lebih cakep. "
                "Buat acara yang semua orang ikut senang, misalnya.",
            },
        .Tasks = Tasks(),
    };
}

} // namespace Dovi::Adventure::Chapters
