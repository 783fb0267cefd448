/*
 * Builds the content of one story chapter about a radio sold as new although its cracked casing
 * was hidden. The outer function fills in the chapter's titles, texts and side dialogue, and takes
 * its ordered task list from a helper, which in turn pulls in quiz questions and boards from the
 * other helpers. Control runs one way, from chapter to tasks to puzzles, and the helpers keep no
 * state, so a call builds the whole chapter anew. The texts lean on one another: the radio number
 * S-014, the crack, the loose cable and the receipt recur in questions, boards and dialogue and
 * have to stay in agreement.
 */
#include "model/content/Boards.h"
#include "model/content/Chapters.h"

namespace Dovi::Adventure::Chapters {
namespace {

using namespace AroundStation;

// Answer is a zero-based position in Options, so the order of the options is part of the solution.
// In the first question 2 selects "Minta izin, angkat, lalu foto", the third entry; moving that
// option without changing the number would mark another one as right. With three options the valid
// range is 0 to 2. Explanation argues for the chosen option, so it has to change along with
// Answer. The last question keeps the evidence narrow: a photo shows the crack on the day of
// inspection, not who caused it.
std::vector<PuzzleStep> InspectQuestions() {
    return {
        {.Prompt = "Apa yang dilakukan dengan stiker itu?",
         .Evidence = "Stiker menutupi sudut casing",
         .Explanation = "Barang orang lain diperiksa dengan izin, lalu temuannya difoto.",
         .Answer = 2,
         .Options = {"Kelupas diam-diam", "Biarkan, itu cuma hiasan", "Minta izin, angkat, lalu foto"}},
        {.Prompt = "Bagaimana menangani kabel yang longgar?",
         .Evidence = "Radio mati saat kabel tersenggol",
         .Explanation = "Cukup dicatat. Rangkaian listrik adalah urusan petugas.",
         .Answer = 0,
         .Options = {"Catat untuk petugas", "Bongkar sendiri", "Tarik sampai lepas"}},
        {.Prompt = "Apa guna nomor di belakang radio?",
         .Evidence = "Label belakang: S-014",
         .Explanation = "Nomor itu menghubungkan radio dengan riwayat servisnya.",
         .Answer = 1,
         .Options = {"Menunjukkan harganya", "Dicocokkan dengan riwayat servis", "Membuktikan radio masih baru"}},
        {.Prompt = "Apa yang dibuktikan foto retakan?",
         .Evidence = "Foto diambil hari ini",
         .Explanation = "Foto merekam kondisi, bukan waktu kerusakan atau pelakunya.",
         .Answer = 2,
         .Options = {"Penjual yang menjatuhkannya", "Pembeli yang merusaknya", "Casingnya retak saat diperiksa"}},
    };
}

// Rows here are pairs of a part and its finding, with no group number, because nothing has to be
// sorted. The first three rows supply the facts that the inspection task sums up in its outcome as
// three findings: the crack behind the sticker, the loose connection and the service number. The
// fourth is a rule of conduct rather than a finding, which is why the outcome counts three and not
// four.
ActivityBoard InspectBoard() {
    return Boards::Inspect(
        Boards::SortInstruction,
        {
            {"Stiker sudut casing", "Setelah stiker diangkat dengan izin, terlihat retakan di casing."},
            {"Sambungan kabel", "Kabel longgar dicatat untuk petugas; jangan membuka rangkaian listrik sendiri."},
            {"Label belakang S-014", "Nomor S-014 akan dicocokkan dengan riwayat servis."},
            {"Catatan kondisi", "Catat kondisi yang terlihat tanpa menebak siapa yang merusaknya."},
        });
}

// These questions carry the records task alone, since that task sets no board. The first one turns
// on two numbers with swapped digits: S-014 is the radio and S-041 a television, so Answer 0 picks
// the S-014 record and rules out "Kedua catatan". The slashes inside Evidence separate the
// documents being compared. Where a text is split over two literals, the compiler joins them with
// nothing in between, so the space at the end of the first piece has to stay or two words run
// together.
std::vector<PuzzleStep> RecordsQuestions() {
    return {
        {.Prompt = "Catatan mana yang milik radio ini?",
         .Evidence = "Radio S-014 / Catatan S-014: konektor diganti bulan lalu / S-041: televisi",
         .Explanation = "S-014 adalah catatan radio yang sama; S-041 milik barang lain.",
         .Answer = 0,
         .Options = {"Catatan S-014", "Catatan S-041", "Kedua catatan"}},
        {.Prompt = "Apa arti perbedaan label dan catatan servis?",
         .Evidence = "LABEL: baru, belum pernah diperbaiki / SERVIS: konektor diganti",
         .Explanation = "Riwayat perbaikan bertentangan dengan klaim belum pernah diperbaiki.",
         .Answer = 2,
         .Options = {"Label sudah benar", "Catatan servis dibuang saja", "Label perlu dikoreksi"}},
        {.Prompt = "Apa yang sebaiknya dilakukan pembeli?",
         .Evidence = "STRUK: radio tanpa cacat, Rp150.000 / KONDISI: retakan tersembunyi",
         .Explanation =
             "Janji tanpa cacat berbeda dengan kondisi yang ditemukan. Simpan struk sebagai bukti kesepakatan.",
         .Answer = 1,
         .Options = {"Buang struknya", "Simpan struk dan foto", "Tambah retakannya supaya jelas"}},
        {.Prompt = "Apa persoalan utama penjualan ini?",
         .Evidence = "Cacat ditutup sehingga informasi penting tidak diketahui pembeli",
         .Explanation = "Menyembunyikan kondisi yang penting agar pembeli terkecoh merupakan tadlis; harga murah tidak "
                        "membenarkannya.",
         .Answer = 0,
         .Options = {"Menyembunyikan cacat penting", "Harganya terlalu murah", "Modelnya sudah lama"}},
    };
}

// The quiz covers the same ground as the sorting board of the packet task, and the two must give
// the same verdicts. The buyer's address has Answer 2, "Jangan disebarkan", and the board puts the
// address in its group "Jangan sebarkan". The invented explosion has Answer 1, "Tidak, tulis yang
// terjadi saja", and the board places made-up damage under "Bukan bukti yang jujur". A change to
// one verdict needs the matching change in the other.
std::vector<PuzzleStep> PacketQuestions() {
    return {
        {.Prompt = "Bukti apa yang masuk ke map?",
         .Evidence = "Foto retakan / Struk / Catatan S-014",
         .Explanation = "Berkas yang baik memuat bukti yang berkaitan langsung dengan barangnya.",
         .Answer = 1,
         .Options = {"Gosip tentang penjual", "Foto, struk, dan catatan servis", "Catatan servis semua barang"}},
        {.Prompt = "Bagaimana dengan alamat pembeli?",
         .Evidence = "Ada usul menempel alamat pembeli di poster",
         .Explanation = "Data pribadi hanya untuk pihak yang menangani pengaduan.",
         .Answer = 2,
         .Options = {"Tempel supaya meyakinkan", "Kirim ke grup warga", "Jangan disebarkan"}},
        {.Prompt = "Bagaimana menyampaikan permintaan?",
         .Evidence = "Penjual bersedia membuat koreksi",
         .Explanation = "Permintaan tertulis bisa ditagih dan diperiksa bersama.",
         .Answer = 0,
         .Options = {"Tulis dengan jelas dan sopan", "Ancam akan diviralkan", "Cukup lewat sindiran"}},
        {.Prompt = "Bolehkah ceritanya ditambah-tambahi?",
         .Evidence = "Ada usul menyebut radionya sempat meledak",
         .Explanation = "Satu cerita palsu membuat semua bukti yang benar ikut diragukan.",
         .Answer = 1,
         .Options = {"Boleh, supaya cepat ditangani", "Tidak, tulis yang terjadi saja", "Boleh, asal sedikit"}},
    };
}

// The number in a row is the zero-based position of its correct group in the list of three above.
// The buyer's address has 1, so it belongs to "Jangan sebarkan"; the invented damage has 2, "Bukan
// bukti yang jujur". Reordering the group names would therefore change the right answers with no
// compile error. Four rows have 0: photo, receipt, service record and written request. The packet
// task's outcome counts off the same four, so adding or removing such a row means editing that
// text as well.
ActivityBoard PacketBoard() {
    return Boards::Sort(
        Kinds::Sort, Boards::SortInstruction, {"Masukkan berkas terbatas", "Jangan sebarkan", "Bukan bukti yang jujur"},
        {
            {"Foto retak radio", 0, "Foto mencatat kondisi yang terlihat."},
            {"Struk dengan janji tanpa cacat", 0, "Struk adalah bukti kesepakatan."},
            {"Catatan servis S-014", 0, "Nomor servis harus sesuai dengan barang."},
            {"Alamat rumah pembeli di poster publik", 1, "Data pribadi bukan materi papan publik."},
            {"Permintaan penyelesaian tertulis", 0, "Permintaan tertulis membuat tindak lanjut jelas."},
            {"Cerita kerusakan yang tidak pernah terjadi", 2, "Jangan menambah cerita untuk memperkuat keluhan."},
        });
}

// The order of the entries is the order of the story: evidence is gathered and compared before the
// seller is heard, and the label is corrected after the seller has admitted the fault. Later texts
// assume the earlier ones, so moving a task breaks the dialogue. Fields left out keep their
// defaults; arrival, hear, label and close set neither Board nor Steps, records sets Steps alone,
// inspect and packet set both. Designated initializers must follow the declaration order of the
// struct. "Dokumen barang" is the Target of two tasks, told apart by Id and Speaker.
std::vector<AdventureTask> Tasks() {
    return {
        {.Id = "c4.arrival",
         .Title = "Dengarkan keluhan",
         .Target = "Naya",
         .Speaker = "Naya",
         .Introduction = "Laporannya begini: radio mati-mati terus, padahal labelnya baru dan tanpa cacat. Urutan "
                         "kita: periksa dengan izin, simpan buktinya, baru minta penjelasan.",
         .Outcome = "Bawa tiga pertanyaan. Satu, kondisi barangnya bagaimana. Dua, apa yang dijanjikan. Tiga, mana "
                    "bukti jual belinya.",
         .Area = WarungFront},
        {.Id = "c4.inspect",
         .Title = "Periksa radio",
         .Target = "Radio contoh",
         .Speaker = "Dovi",
         .Introduction = "Kuperiksa radionya bagian demi bagian. Ingat, foto cuma membuktikan apa yang kelihatan. "
                         "Bukan kapan rusaknya, apalagi siapa pelakunya.",
         .Outcome = "Tiga temuan tersimpan: retakan di balik stiker, sambungan yang longgar, dan nomor servis di "
                    "casing. Untuk barang baru, pengalamannya banyak juga.",
         .Area = WarungFront,
         .Board = InspectBoard(),
         .Steps = InspectQuestions()},
        {.Id = "c4.records",
         .Title = "Cocokkan dokumen",
         .Target = "Dokumen barang",
         .Speaker = "Naya",
         .Introduction = "Satu klaim, satu bukti. Pasangkan semuanya. Dan teliti nomornya: nomor di barang harus "
                         "persis sama dengan nomor di catatan servis.",
         .Outcome = "Nomornya cocok. Berarti klaim baru dan tanpa cacat bertentangan dengan dua hal: riwayat "
                    "servisnya, dan kondisinya sendiri. Kucatat.",
         .Area = WarungFront,
         .Steps = RecordsQuestions()},
        {.Id = "c4.hear",
         .Title = "Minta klarifikasi",
         .Target = "Penjual",
         .Speaker = "Penjual",
         .Introduction = "Iya... radio itu pernah diservis. Labelnya label lama, tidak saya ganti. Retaknya juga saya "
                         "tahu. Begini saja, Mas: saya tulis koreksinya.",
         .Outcome = "Saya akui, yang saya bilang tidak sama dengan barangnya. Terima kasih tidak datang sambil "
                    "mengancam. Tulis saja permintaannya, kita cari sepakatnya.",
         .Area = WarungFront},
        {.Id = "c4.packet",
         .Title = "Susun permintaan",
         .Target = "Map pengaduan",
         .Speaker = "Naya",
         .Introduction = "Map ini cuma untuk bukti yang ada hubungannya. Nomor dan data pribadi orang bukan tontonan "
                         "umum, sekesal apa pun kita.",
         .Outcome = "Lengkap. Satu, foto kondisi. Dua, struk. Tiga, catatan servis yang cocok. Empat, permintaan "
                    "tertulis. Aku suka map yang rapi.",
         .Area = InsideWarung,
         .Board = PacketBoard(),
         .Steps = PacketQuestions()},
        {.Id = "c4.label",
         .Title = "Perbaiki label",
         .Target = "Dokumen barang",
         .Speaker = "Penjual",
         .Introduction = "Label barunya saya bacakan, ya. Bekas. Pernah diperbaiki. Casing retak. Sambungan perlu "
                         "dicek. Aduh, panjang. Tapi benar semua.",
         .Outcome =
             "Sudah tertempel. Radio ini tidak saya jual sebagai barang baru lagi. Aneh, ya, kok malah enteng rasanya.",
         .Area = WarungFront},
        {.Id = "c4.close",
         .Title = "Catat tindak lanjut",
         .Target = "Naya",
         .Speaker = "Naya",
         .Introduction = "Besok pembeli dan penjual bertemu di meja layanan. Kita kawal, ya. Pengaduan belum selesai "
                         "cuma karena formulirnya sudah diisi.",
         .Outcome = "Kesepakatan dan jadwal, tercatat. Eh, tunggu. Ada undangan investasi masuk ke grup kita. Yang ini "
                    "harus diperiksa bareng-bareng.",
         .Area = InsideWarung},
    };
}

} // namespace

// This is the one function here with external linkage; the helpers sit in an unnamed namespace.
// StartArea equals the Area of the first task, so the opening place and the first target agree.
// Entries in Optional have the form speaker, bar, text, as in "Penjual|Catatan servisnya...". The
// comma after an entry matters: without it the compiler would join two neighbouring literals, and
// the next speaker's name would end up inside the previous speaker's text. Ending tells of the
// corrected label and the agreed follow-up, so it holds true after the last task.
AdventureChapter TadlisSyndicate() {
    return {
        .StartArea = WarungFront,
        .Title = "Sindikat Tadlis",
        .Subtitle = "04 / Di balik label",
        .Introduction = "Di bazar warga, seorang pembeli mengembalikan radio yang katanya baru. Di balik stikernya ada "
                        "retakan. Sebelum ada yang disalahkan, kamu dan Naya mengumpulkan tiga hal: kondisi barang, "
                        "labelnya, dan catatan penjualannya.",
        .Ending =
            "Penjual menerima buktinya, membetulkan labelnya, dan menyepakati tindak lanjut. Naya mencatat semuanya "
            "tanpa menyebarkan data pribadi siapa pun. Radio itu masih retak, tetapi sekarang ia berkata apa adanya.",
        .Areas = SceneAreas(),
        .Optional =
            {
                "Naya|Aku mau dua hal. Satu, pembeli aman. Dua, nggak ada tuduhan yang nggak bisa kita buktikan. "
                "Dua-duanya, bukan pilih salah satu.",
                "Penjual|Catatan servisnya... ada, Mas. Di bawah kardus. Ya sudah, mari kita lihat sama-sama.",
                "Bu Siti|Namanya orang, Le, ya bisa salah. Tinggal dibetulkan. Kalau ditutup-tutupi, itu kayak nasi "
                "gosong ditutup panci. Baunya malah ke mana-mana.",
            },
        .Tasks = Tasks(),
    };
}

} // namespace Dovi::Adventure::Chapters
