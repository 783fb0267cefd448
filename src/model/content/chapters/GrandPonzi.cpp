/*
 * Lays out the last chapter, in which friends examine an investment offer and turn it down without
 * sending money. GrandPonzi() returns the settings and texts together with seven tasks from
 * Tasks(). The puzzles form a chain: first the promises are weighed, then the money is followed,
 * then the evidence is sorted for a practice file. The question lists and the boards repeat the
 * same facts in separate literals, so an edit to one has to be carried to the other. Each call
 * creates new data and leaves nothing behind.
 */
#include "model/content/Boards.h"
#include "model/content/Chapters.h"

namespace Dovi::Adventure::Chapters {
namespace {

using namespace AroundStation;

// This list is used without a board, so everything the player needs must be in Evidence and
// Options. The correct positions vary (1, 0, 2, 0), and each has to move with its option if the
// order changes. The third question guards against the tempting conclusion: three people having
// been paid shows that payments happened, not where the money came from.
std::vector<PuzzleStep> ClaimsQuestions() {
    return {
        {.Prompt = "Bukti apa yang perlu diminta?",
         .Evidence = "JANJI: hasil 20% per bulan / Dokumen usaha belum diberikan",
         .Explanation = "Laporan kegiatan dan sumber pendapatan perlu diperiksa. Janji saja tidak menjelaskan dari "
                        "mana keuntungan datang.",
         .Answer = 1,
         .Options = {"Tangkapan layar saldo", "Laporan usaha dan pendapatan", "Foto mobil pengelola"}},
        {.Prompt = "Bagaimana menanggapi jaminan itu?",
         .Evidence = "BROSUR: hasil tinggi dijamin / Tidak ada penjelasan risiko",
         .Explanation = "Janji hasil tinggi tanpa penjelasan risiko adalah tanda untuk berhenti dan memeriksa, bukan "
                        "alasan terburu-buru.",
         .Answer = 0,
         .Options = {"Minta penjelasan risiko dan bukti", "Percaya, karena tertulis di brosur",
                     "Setor sedikit untuk mencoba"}},
        {.Prompt = "Apa yang perlu dicari tahu?",
         .Evidence = "Tiga peserta menerima uang / Sumber uang belum dijelaskan",
         .Explanation = "Pembayaran awal membuktikan adanya pembayaran, bukan keamanan atau keberlanjutan usaha.",
         .Answer = 2,
         .Options = {"Tidak ada; sudah terbukti membayar", "Cara menjadi peserta keempat",
                     "Telusuri sumber pembayaran"}},
        {.Prompt = "Apa yang dilakukan saat didesak?",
         .Evidence = "PESAN: transfer sebelum sore atau kehilangan kesempatan",
         .Explanation = "Menunda transfer memberi waktu untuk memeriksa. Kesempatan yang aman tidak dibuktikan oleh "
                        "tekanan waktu.",
         .Answer = 0,
         .Options = {"Tunda sampai pemeriksaan selesai", "Transfer separuh dulu", "Ajak teman supaya tidak sendirian"}},
    };
}

// Each question matches one row of FlowBoard(), in the same order: deposit, payout, recruiting
// bonus, absent sales. The right options sit at 1, 2, 0 and 1. Together they lead to one
// conclusion: if payouts are made from new deposits and no sales exist, payments stop when
// deposits stop. The last question depends on the three before it, so keep it at the end.
std::vector<PuzzleStep> FlowQuestions() {
    return {
        {.Prompt = "Ke mana setoran peserta baru pergi?",
         .Evidence = "Setoran baru A • 1.000.000",
         .Explanation = "Setoran masuk ke pengelola tanpa jejak dipakai untuk usaha.",
         .Answer = 1,
         .Options = {"Pembelian barang dagangan", "Rekening pengelola", "Tabungan atas nama A"}},
        {.Prompt = "Dari mana uang untuk peserta lama?",
         .Evidence = "B menerima 200.000 setelah A menyetor",
         .Explanation = "Yang disebut untung ternyata setoran orang lain.",
         .Answer = 2,
         .Options = {"Laba penjualan", "Sewa aset", "Setoran peserta baru"}},
        {.Prompt = "Siapa yang membiayai bonus perekrut?",
         .Evidence = "C menerima 50.000 karena mengajak A",
         .Explanation = "Bonus mengajak teman diambil dari uang teman itu juga.",
         .Answer = 0,
         .Options = {"Para peserta sendiri", "Sponsor", "Pelanggan usaha"}},
        {.Prompt = "Apa yang terjadi bila tak ada peserta baru?",
         .Evidence = "Berkas tanpa transaksi penjualan",
         .Explanation = "Tanpa pendapatan usaha, pembayaran berhenti begitu setoran berhenti.",
         .Answer = 1,
         .Options = {"Hasilnya tetap mengalir", "Pembayaran terhenti", "Semua modal kembali"}},
    };
}

// Uses the same Sort() call as the sorting boards but passes Kinds::Flow and its own instruction.
// Four rows go to four labels, one each, so the indexes run 0 to 3. The last label is not a
// recipient: it gives the absence of sales a place of its own, so the player has to deal with it.
// In figures, 1.000.000 comes in and 200.000 + 50.000 = 250.000 goes out, leaving 750.000 of the
// deposit unexplained. The 200.000 is 20% of that deposit, the monthly rate promised in
// ClaimsQuestions().
ActivityBoard FlowBoard() {
    return Boards::Sort(
        Kinds::Flow, Boards::FlowInstruction,
        {"Rekening pengelola", "Peserta lama B", "Perekrut C", "Belum ada bukti pendapatan usaha"},
        {
            {"Setoran baru A • 1.000.000", 0, "Setoran berasal dari peserta baru, bukan penjualan."},
            {"Pengelola mengirim 200.000", 1, "Peserta lama dibayar setelah setoran baru masuk."},
            {"Bonus mengajak anggota • 50.000", 2, "Bonus perekrutan juga berasal dari dana peserta."},
            {"Berkas tanpa transaksi penjualan", 3, "Pembayaran awal tidak membuktikan usaha yang sehat."},
        });
}

// Answers are at 2, 0, 1 and 0. The first three prepare the sorting that follows: a logo has to be
// checked through official channels, original evidence is kept, and friends' numbers stay out. The
// last one makes plain that the file exists only inside the game, a point that the board and the
// task texts repeat and that should survive any rewording.
std::vector<PuzzleStep> VerifyQuestions() {
    return {
        {.Prompt = "Cukupkah logo resmi di brosur?",
         .Evidence = "Brosur memajang logo lembaga pengawas",
         .Explanation = "Logo mudah disalin. Izin dan kegiatannya harus dicocokkan sendiri.",
         .Answer = 2,
         .Options = {"Cukup, logonya jelas", "Cukup, kalau perekrut membenarkan", "Tidak, cocokkan di kanal resmi"}},
        {.Prompt = "Bukti apa yang disimpan?",
         .Evidence = "Brosur, pesan, dan tanggal penawaran",
         .Explanation = "Bukti asli dan urutan waktunya memudahkan pemeriksaan.",
         .Answer = 0,
         .Options = {"Yang asli, beserta kronologinya", "Ringkasan dari ingatan", "Versi yang sudah disunting"}},
        {.Prompt = "Perlukah nomor semua teman dilampirkan?",
         .Evidence = "Daftar nomor pribadi anggota grup",
         .Explanation = "Ambil informasi seperlunya; data teman tetap dilindungi.",
         .Answer = 1,
         .Options = {"Perlu, supaya berkasnya tebal", "Tidak, cukup yang berkaitan", "Perlu, lalu diunggah"}},
        {.Prompt = "Apa status berkas ini?",
         .Evidence = "Berkas disusun di dalam permainan",
         .Explanation = "Ini latihan. Laporan sungguhan disampaikan sendiri lewat kanal resmi.",
         .Answer = 0,
         .Options = {"Simulasi yang tidak dikirim", "Laporan resmi", "Jaminan uang kembali"}},
    };
}

// Labels are 0 for keep in the file, 1 for check through official channels, 2 for do not spread. A
// logo in a screenshot goes to 1, not 0, because it shows only that someone displayed it and the
// licence still has to be confirmed. The groups are uneven, with three, two and one rows, and the
// final row returns to 0, so neither counting nor position gives the answer away.
ActivityBoard VerifyBoard() {
    return Boards::Sort(
        Kinds::Sort, Boards::SortInstruction, {"Simpan dalam berkas", "Cocokkan di kanal resmi", "Jangan sebarkan"},
        {
            {"Brosur dan pesan asli", 0, "Simpan bukti asli yang relevan."},
            {"Kronologi tanggal penawaran", 0, "Tulis urutan kejadian tanpa dugaan sebagai fakta."},
            {"Identitas dan izin kegiatan", 1, "Identitas, izin, dan kegiatan harus dicocokkan."},
            {"Logo pada tangkapan layar", 1, "Logo bukan bukti verifikasi."},
            {"Daftar nomor pribadi semua teman", 2, "Lindungi data pribadi teman."},
            {"Pernyataan: laporan ini baru simulasi", 0, "Game tidak mengirim laporan atau menjamin pemulihan uang."},
        });
}

// The three puzzle tasks all take place inside the station and build on each other: claims has
// questions only, while flow and verify have both a board and questions. The remaining four are
// conversation, and the refusal comes after the verification, so the decision rests on what was
// checked. Dimas is the Target twice, in front of the station at first and inside it later, so
// Area is needed to tell the two meetings apart. No task sets a Cost, which fits a story in which
// no money is sent.
std::vector<AdventureTask> Tasks() {
    return {
        {.Id = "c5.arrival",
         .Title = "Baca undangan",
         .Target = "Dimas",
         .Speaker = "Dimas",
         .Introduction = "Dua puluh persen sebulan, katanya tanpa risiko. Ada bonus kalau ngajak teman, tapi harus "
                         "transfer sore ini... Tenang, belum kukirim. Aku mau tanya kalian dulu.",
         .Outcome = "Iya. Disuruh buru-buru bukan alasan buat nggak ngecek. Yuk, temui yang lain. Aku udah pernah "
                    "hampir kena yang begini.",
         .Area = StationFront},
        {.Id = "c5.claims",
         .Title = "Bandingkan janji",
         .Target = "Brosur penawaran",
         .Speaker = "Dovi",
         .Introduction = "Tiap janji mestinya punya bukti. Kita pasangkan satu-satu. Dan tangkapan layar saldo bukan "
                         "laporan usaha, sebanyak apa pun nolnya.",
         .Outcome = "Hasil tinggi, tanpa risiko, bonus ajak teman. Tiga janji, dan tak satu pun didukung bukti usaha "
                    "yang bisa diperiksa.",
         .Area = InsideStation,
         .Steps = ClaimsQuestions()},
        {.Id = "c5.flow",
         .Title = "Hubungkan arus uang",
         .Target = "Papan arus dana",
         .Speaker = "Naya",
         .Introduction = "Lupakan brosurnya, ikuti uangnya. Dari contoh catatan ini, tarik garis: siapa yang menyetor, "
                         "siapa yang menerima.",
         .Outcome = "Nah, kelihatan. Anggota lama dibayar dari setoran anggota baru. Pendapatan usaha? Kucari dua "
                    "kali, tidak ada satu baris pun.",
         .Area = InsideStation,
         .Board = FlowBoard(),
         .Steps = FlowQuestions()},
        {.Id = "c5.support",
         .Title = "Dukung teman",
         .Target = "Raka",
         .Speaker = "Raka",
         .Introduction = "Bro, temanku udah telanjur setor. Aku dengerin dulu, nggak kuledek. Kubilang, simpan semua "
                         "buktinya, dan jangan ngajak orang lain buat nutup ruginya.",
         .Outcome = "Kita bantu dia, tapi datanya jangan ke mana-mana. Aku juga nggak bakal janji uangnya balik. Kapok "
                    "aku, Bro, jualan janji.",
         .Area = StationFront},
        {.Id = "c5.verify",
         .Title = "Susun berkas simulasi",
         .Target = "Meja verifikasi",
         .Speaker = "Dovi",
         .Introduction = "Ini latihan, bukan laporan sungguhan. Ambil informasi seperlunya saja. Dan logo resmi belum "
                         "membuktikan apa-apa; siapa pun bisa menempel logo.",
         .Outcome = "Berkas simulasinya lengkap: identitas penawar, kronologi, bukti, status verifikasi, dan kanal "
                    "resmi yang bisa kucek sendiri.",
         .Area = InsideStation,
         .Board = VerifyBoard(),
         .Steps = VerifyQuestions()},
        {.Id = "c5.decline",
         .Title = "Nyatakan keputusan",
         .Target = "Dimas",
         .Speaker = "Dimas",
         .Introduction = "Aku udah mutusin. Nggak transfer, nggak ngajak siapa-siapa. Buktinya kusimpan, izinnya kucek "
                         "di kanal resmi. Wah... aku ngomong gitu nggak pakai gemetar.",
         .Outcome = "Tawarannya kutolak. Di dalam cerita ini aja, ya; permainan ini nggak mengirim apa pun. Tapi kalau "
                    "ketemu yang asli, kita udah tahu caranya.",
         .Area = InsideStation},
        {.Id = "c5.epilogue",
         .Title = "Berkumpul kembali",
         .Target = "Buku perjalanan",
         .Speaker = "Dovi",
         .Introduction = "Di stasiun ini aku turun sendirian. Sekarang ada Dimas yang berani bertanya, Raka yang "
                         "membaca huruf kecil, dan Naya yang... ya, masih mencatat semuanya.",
         .Outcome = "Lima bab, tamat. Jurnalnya bisa dibaca lagi, dan bab mana pun boleh diulang tanpa mengunci yang "
                    "sudah terbuka. Terima kasih, Cempaka.",
         .Area = StationFront},
    };
}

} // namespace

// StartArea is the Area of the first task, where Dimas waits with the invitation; moving one
// without the other would start the player away from him. StartHour and SleepAfter, which the
// first chapter sets, are left at their defaults here. Designated initialisers must follow the
// order in which the fields are declared, so a new field has to go in its proper place and not
// simply at the end.
AdventureChapter GrandPonzi() {
    return {
        .StartArea = StationFront,
        .Title = "The Grand Ponzi",
        .Subtitle = "05 / Pertanyaan yang tepat",
        .Introduction = "Dimas datang membawa undangan investasi: hasilnya tinggi, dan ada bonus kalau mengajak teman. "
                        "Dulu mungkin ia langsung percaya. Kali ini kalian berempat duduk bersama dan memeriksa "
                        "buktinya, sebelum serupiah pun dikirim.",
        .Ending = "Tak ada uang yang dikirim. Buktinya tersimpan, langkah pemeriksaannya tercatat. Buku catatanmu "
                  "sampai di halaman terakhir, dan perjalanan ini selesai. Kebiasaan jujurnya ikut pulang bersamamu.",
        .Areas = SceneAreas(),
        .Optional =
            {
                "Raka|Satu cerita menang bisa nutupin sembilan yang boncos. Udah hafal aku, Bro. Sekarang mana "
                "catatannya? Sini, kubaca semua.",
                "Dimas|Aku sempat yakin gara-gara ada yang udah dibayar... Sekarang pertanyaanku ganti: uang buat "
                "bayar mereka itu dari mana?",
                "Naya|Kalau ada teman yang telanjur ikut: satu, jangan dipermalukan. Dua, simpan buktinya. Tiga, "
                "temani ke kanal resmi.",
            },
        .Tasks = Tasks(),
    };
}

} // namespace Dovi::Adventure::Chapters
