/*
 * Sets out the opening chapter, from arriving at the station to reporting back after a week of
 * cases. FirstWeek() supplies the settings and texts and gets its nine tasks from Tasks(), which
 * attaches question lists and boards built by the helpers above it. Amounts run through several of
 * these: the menu total of 18.000 returns in the receipt, the payment questions and the task's
 * cost, each time typed by hand. A changed price must therefore be followed through all of them.
 * No state is kept between calls.
 */
#include "model/content/Boards.h"
#include "model/content/Chapters.h"

namespace Dovi::Adventure::Chapters {
namespace {

using namespace AroundStation;

// Answer is a zero-based index into Options, so reordering the options means changing the number
// too. The questions walk through one sum: from 20.000, soto at 16.000 leaves 4.000 and geprek at
// 18.000 leaves 2.000, both below the cheapest drink at 6.000. Nasi telur at 12.000 leaves 8.000,
// which buys the tea and nothing else.
std::vector<PuzzleStep> MenuQuestions() {
    return {
        {.Prompt = "Apa yang dilakukan sebelum memilih menu?",
         .Evidence = "Uangmu masih harus cukup untuk ongkos dan penginapan",
         .Explanation = "Batas belanja ditetapkan dulu, supaya perut lapar tidak ikut mengambil keputusan.",
         .Answer = 1,
         .Options = {"Pesan dulu, hitung nanti", "Tetapkan batas Rp20.000", "Ikuti pesanan meja sebelah"}},
        {.Prompt = "Makanan mana yang masih menyisakan uang untuk minum?",
         .Evidence = "Dana 20.000 / Minuman termurah 6.000",
         .Explanation = "Nasi telur Rp12.000 menyisakan Rp8.000, cukup untuk minum.",
         .Answer = 2,
         .Options = {"Soto ayam", "Ayam geprek", "Nasi telur"}},
        {.Prompt = "Minuman mana yang masih terbeli?",
         .Evidence = "Sisa dana 8.000",
         .Explanation = "Es teh Rp6.000 adalah satu-satunya minuman di bawah Rp8.000.",
         .Answer = 0,
         .Options = {"Es teh", "Air kemasan", "Jus jeruk"}},
        {.Prompt = "Berapa total pesananmu?",
         .Evidence = "Nasi telur 12.000 / Es teh 6.000",
         .Explanation = "Totalnya Rp18.000. Ingat angka ini saat struk datang.",
         .Answer = 1,
         .Options = {"Rp16.000", "Rp18.000", "Rp20.000"}},
    };
}

// The last number of each item is its column, 0 for food and 1 for drink. The prices are tuned so
// that one pair fits the limit: 12.000 + 6.000 = 18.000. The next cheapest pairs, nasi telur with
// bottled water or bakso with tea, both come to 21.000. Lowering either of those by 1.000 would
// create a second solution and make the closing hint, the later receipt and the fixed cost of
// 18.000 wrong.
ActivityBoard MenuBoard() {
    return Boards::Budget(
        Boards::BudgetInstruction, 20'000,
        {
            {"Nasi telur", 12'000, 0},
            {"Bakso", 15'000, 0},
            {"Soto ayam", 16'000, 0},
            {"Ayam geprek", 18'000, 0},
            {"Es teh", 6'000, 1},
            {"Air kemasan", 9'000, 1},
            {"Jus jeruk", 10'000, 1},
            {"Es campur", 12'000, 1},
        },
        {"Pilih satu makanan dan satu minuman; totalnya tidak boleh lebih dari Rp20.000.",
         "Nasi telur Rp12.000 + es teh Rp6.000 = Rp18.000 — satu-satunya pasangan yang muat, masih sisa Rp2.000."},
        {"Makanan", "Minuman"});
}

// Both answers are index 0, yet they mean different things, because the two options swap places
// between the questions. The first asks for a quantity to be corrected, the second for a line to
// be removed. Putting the options in one common order would require changing one of the answers.
std::vector<PuzzleStep> ReceiptQuestions() {
    return {
        {.Prompt = "Es tehnya tercatat dua gelas. Apa yang kamu minta?",
         .Evidence = "Es teh ditulis 2 x 6.000, padahal kamu pesan 1 gelas",
         .Explanation = "Jumlahnya dikoreksi jadi satu; selisihnya Rp6.000.",
         .Answer = 0,
         .Options = {"Ubah jumlahnya jadi satu", "Minta hapus dari struk"}},
        {.Prompt = "Ada kerupuk yang tidak kamu pesan. Apa yang kamu minta?",
         .Evidence = "Kerupuk 4.000 tertulis, padahal tidak dipesan",
         .Explanation = "Barang yang tidak dipesan diminta dihapus dari tagihan, bukan dibayar supaya cepat.",
         .Answer = 0,
         .Options = {"Minta hapus dari struk", "Ubah jumlahnya jadi satu"}},
    };
}

ActivityBoard ReceiptBoard() {
    // The pairs to match come from the same function that fills the task's Steps, so a correction
    // made in ReceiptQuestions() reaches both.
    ActivityBoard board = Boards::Match(ReceiptQuestions());
    // Text before the bar is the description, text after it the amount. The totals are typed
    // strings that nothing here adds up, so they must be kept right by hand: 12.000 + 12.000 +
    // 4.000 = 28.000 on the receipt against 12.000 + 6.000 = 18.000 ordered. The gap of 10.000 is
    // one extra tea at 6.000 plus the crackers at 4.000, exactly the two lines the questions ask
    // about.
    board.Document = BoardDocument{
        .Label = "struk",
        .Prompt = "Bandingkan struk dari kasir dengan pesananmu. Baris mana yang tidak cocok?",
        .Header = "WARUNG BU SITI",
        .Total = "TOTAL|28.000",
        .CompareHeader = "PESANANMU",
        .CompareTotal = "TOTAL|18.000",
        .Rows = {"Nasi telur   1 x 12.000|12.000", "Es teh   2 x 6.000|12.000", "Kerupuk   1 x 4.000|4.000"},
        .CompareRows = {"Nasi telur   1 x 12.000|12.000", "Es teh   1 x 6.000|6.000"}};
    return board;
}

// These follow the receipt check and rely on its figures: the difference of 10.000, the corrected
// total of 18.000, and 2.000 back from a 20.000 note. The third question fixes the order of
// settling, correction first and payment after, which is also how the tasks are arranged.
std::vector<PuzzleStep> ResolveQuestions() {
    return {
        {.Prompt = "Bagaimana membuka pembicaraan?",
         .Evidence = "Struk dan pesanan berselisih 10.000",
         .Explanation = "Menunjukkan baris yang keliru lebih berguna daripada meninggikan suara.",
         .Answer = 1,
         .Options = {"Protes supaya seisi warung dengar", "Tunjukkan dua baris yang keliru",
                     "Diam saja, lalu tidak datang lagi"}},
        {.Prompt = "Apa yang dibuktikan struk yang keliru?",
         .Evidence = "Es teh tercatat dua kali / Kerupuk tidak dipesan",
         .Explanation = "Salah catat belum tentu niat buruk. Yang terbukti hanya angkanya.",
         .Answer = 0,
         .Options = {"Ada kesalahan pencatatan", "Bu Siti sengaja menipu", "Harga menu sudah naik"}},
        {.Prompt = "Kapan sebaiknya membayar?",
         .Evidence = "Struk baru: dua item, total 18.000",
         .Explanation = "Bayar sesudah kedua pihak melihat rincian yang sama.",
         .Answer = 2,
         .Options = {"Sebelum struk diperbaiki", "Kapan-kapan kalau ingat", "Setelah koreksinya disepakati"}},
        {.Prompt = "Berapa kembalianmu?",
         .Evidence = "Uang 20.000 / Tagihan 18.000",
         .Explanation = "Kembaliannya Rp2.000. Hitung sebelum meninggalkan kasir.",
         .Answer = 0,
         .Options = {"Rp2.000", "Rp4.000", "Tidak ada"}},
    };
}

// Rows point into three labels: 0 for checked facts, 1 for what both sides agree on, 2 for
// accusation without proof. The change of 2.000 is filed under 1, not 0, as it is part of the
// settlement and not something read off the corrected receipt.
ActivityBoard ResolveBoard() {
    return Boards::Sort(
        Kinds::Sort, Boards::SortInstruction,
        {"Fakta yang diperiksa", "Kesepakatan penyelesaian", "Tuduhan tanpa bukti"},
        {
            {"Struk baru: dua item, total 18.000", 0, "Struk yang sudah dikoreksi memuat dua item senilai Rp18.000."},
            {"Bayar 18.000 setelah struk dikoreksi", 1, "Pembayaran mengikuti struk yang telah disepakati."},
            {"Kembalian 2.000 dari uang 20.000", 1, "20.000 dikurangi 18.000 adalah 2.000."},
            {"Bu Siti pasti sengaja menipu", 2, "Kesalahan pada struk tidak membuktikan niat menipu."},
        });
}

// The option order is the same in all four questions, so Answer 0 means a warning sign and 1 a
// fair term. Only the last is 1, the term that lets the papers be taken home and read. The claim
// about daily interest holds up in numbers: at 10% compounded, a debt passes double on the eighth
// day, since 1.1 to the eighth power is about 2.14.
std::vector<PuzzleStep> OfferQuestions() {
    return {
        {.Prompt = "Bunga yang dihitung tiap hari: melindungi atau menjerat?",
         .Evidence = "Bunga 10% per hari, dihitung harian",
         .Explanation = "Bunga harian menggandakan utang dalam hitungan minggu — ini tanda pinjaman menjerat.",
         .Answer = 0,
         .Options = {"Tanda bahaya", "Syarat yang wajar"}},
        {.Prompt = "KTP diminta untuk ditahan. Bagaimana menurutmu?",
         .Evidence = "KTP ditahan sebagai jaminan",
         .Explanation = "Menahan identitas bukan jaminan yang sah; itu alat menekan, bukan pengaman pinjaman.",
         .Answer = 0,
         .Options = {"Tanda bahaya", "Syarat yang wajar"}},
        {.Prompt = "Suratnya tidak boleh dibaca dulu. Bagaimana menurutmu?",
         .Evidence = "Tidak ada surat yang boleh dibaca sebelum tanda tangan",
         .Explanation = "Akad yang tidak boleh dibaca menutup hak orang untuk tahu apa yang ia sepakati.",
         .Answer = 0,
         .Options = {"Tanda bahaya", "Syarat yang wajar"}},
        {.Prompt = "Bagaimana kalau suratnya boleh dibawa pulang?",
         .Evidence = "Boleh dibawa pulang dan dibaca dulu sebelum menyetujui",
         .Explanation = "Waktu untuk membaca dan bertanya adalah syarat paling dasar dari kesepakatan yang adil.",
         .Answer = 1,
         .Options = {"Tanda bahaya", "Syarat yang wajar"}},
    };
}

ActivityBoard OfferBoard() {
    ActivityBoard board = Boards::Match(OfferQuestions());
    // Set after Match() has returned, so this value and the instruction below replace whatever the
    // board held before. The questions still carry an Answer each, but the player is told that no
    // answer is locked and that Bu Siti will follow their judgement. That is why this task, unlike
    // the others, has several outcome texts.
    board.Free = true;
    board.Instruction = "Menurutmu, syarat ini melindungi Bu Siti atau menjeratnya? Tidak ada jawaban yang dikunci — "
                        "Bu Siti akan mengikuti penilaianmu.";
    return board;
}

// Three endings for the loan offer, gathered into Outcomes in Tasks() in this order: signed,
// undecided, refused. The first is for a player who called the terms safe, the second for a mixed
// judgement, the third for one who saw the warning signs. Keep the order of the list in step with
// these meanings when adding or moving a text.
constexpr char OfferSigned[] = "Kubilang syaratnya aman, dan Bu Siti percaya. Malam itu juga beliau tanda tangan, dan "
                               "KTP-nya masuk ke saku Raka. Kok perasaanku nggak enak, ya?";
constexpr char OfferPending[] =
    "Penilaianku setengah-setengah, dan Bu Siti jadi ragu. Mapnya beliau simpan di laci. Keputusannya menunggu besok.";
constexpr char OfferRefused[] = "Bu Siti menutup pulpennya. Tidak ada tanda tangan; untuk sekarang, tawaran itu "
                                "ditolak. Tanda-tanda bahayanya kusalin ke buku catatan.";

// Again one fixed option order, with 0 for healthy bargaining and 1 for something to avoid; only
// the promise of money not yet in hand is 1. The comparison price of 40.000 is also what the rent
// is bargained down to from 50.000, so it has to match the Cost and the Outcome of the rent task.
std::vector<PuzzleStep> RentQuestions() {
    return {
        {.Prompt = "Menanyakan fasilitas sebelum harga: sehat atau tidak?",
         .Evidence = "Tanya apa saja yang sudah termasuk: listrik, air, kamar mandi",
         .Explanation = "Tahu dulu apa yang dibayar, baru bicara harga.",
         .Answer = 0,
         .Options = {"Cara menawar yang sehat", "Sebaiknya dihindari"}},
        {.Prompt = "Membawa harga pembanding: sehat atau tidak?",
         .Evidence = "Sebut harga kamar sebelah yang Rp40.000 sebagai pembanding",
         .Explanation = "Menawar dengan pembanding yang bisa dicek itu wajar, bukan menekan.",
         .Answer = 0,
         .Options = {"Cara menawar yang sehat", "Sebaiknya dihindari"}},
        {.Prompt = "Meminta kuitansi: sehat atau tidak?",
         .Evidence = "Minta kuitansi tertulis tiap kali membayar",
         .Explanation = "Kesepakatan yang dicatat melindungi dua pihak, persis seperti struk di warung tadi.",
         .Answer = 0,
         .Options = {"Cara menawar yang sehat", "Sebaiknya dihindari"}},
        {.Prompt = "Menjanjikan uang yang belum ada: sehat atau tidak?",
         .Evidence = "Janji bayar sebulan di muka padahal uangnya belum ada",
         .Explanation = "Janji yang tidak sanggup ditepati adalah utang baru, bukan cara menawar.",
         .Answer = 1,
         .Options = {"Cara menawar yang sehat", "Sebaiknya dihindari"}},
    };
}

// Listed in story order, and the texts depend on it. Ordering carries no Cost because the meal is
// paid in the resolve step, after the receipt has been corrected; charging at the menu as well
// would take the 18.000 twice. With the 40.000 room the chapter's fixed costs come to 58.000. The
// rent task has Steps but no Board, while the meal and room tasks have neither. The finale sets
// NeedsCases, since its opening speech names all six case stories as already finished.
std::vector<AdventureTask> Tasks() {
    return {
        {.Id = "c1.arrival",
         .Title = "Baca petunjuk",
         .Target = "Papan arah",
         .Speaker = "Dovi",
         .Introduction = "Oke, Cempaka. Kita kenalan dulu. Kata papan ini, pintu keluar di sebelah sana, dan ada "
                         "warung di timur stasiun. Perutku sudah setuju duluan.",
         .Outcome = "Warungnya di timur. Ikuti tanda KELUAR sampai ke gang, lalu MASUK ke warung. Gampang. Semoga.",
         .Area = InsideStation},
        {.Id = "c1.menu",
         .Title = "Susun pesanan",
         .Target = "Papan menu",
         .Speaker = "Bu Siti",
         .Introduction = "Harga di papan itu sama buat siapa saja, Le. Ongkos jalanmu sisihkan dulu, baru pilih satu "
                         "makanan dan satu minuman. Jangan lewat Rp20.000, lho, ya.",
         .Outcome = "Nasi telur sama es teh, Rp18.000. Wis, Ibu catat. Bayarnya nanti saja, struknya Ibu taruh di meja "
                    "jendela. Monggo, duduk dulu.",
         .Area = InsideWarung,
         .Board = MenuBoard(),
         .Steps = MenuQuestions()},
        {.Id = "c1.meal",
         .Title = "Nikmati pesananmu",
         .Target = "Meja jendela",
         .Speaker = "Bu Siti",
         .Outcome = "Sudah habis, Le? Alhamdulillah. Maaf, ya, tamu di kasir itu ngomongin pinjaman kok ya kencang "
                    "betul. Kamu bayar dulu saja, habis itu baru kita urus dia.",
         .Area = InsideWarung,
         .SkipMinutes = 10},
        {.Id = "c1.receipt",
         .Title = "Periksa struk",
         .Target = "Bu Siti",
         .Speaker = "Dovi",
         .Introduction = "Lho, Rp28.000? Pesananku tadi Rp18.000. Ada dua baris yang aneh di struk ini. Sebelum bayar, "
                         "kucocokkan dulu mana yang harus diapakan.",
         .Outcome = "Nah, sekarang struknya benar. Nasi telur Rp12.000 ditambah es teh Rp6.000, jadi Rp18.000. Untung "
                    "dibaca dulu.",
         .Area = InsideWarung,
         .Board = ReceiptBoard(),
         .Steps = ReceiptQuestions()},
        {.Id = "c1.resolve",
         .Title = "Selesaikan pembayaran",
         .Target = "Bu Siti",
         .Speaker = "Dovi",
         .Introduction = "Bawa struknya, sebutkan selisihnya baik-baik, sepakati koreksinya. Kalau rinciannya sudah "
                         "cocok semua, baru aku bayar.",
         .Outcome = "Rp18.000, lunas, sekali bayar. Bu Siti minta maaf sampai tiga kali, dan mulai sekarang tiap "
                    "pesanan akan beliau bacakan ulang.",
         .Area = InsideWarung,
         .Cost = 18'000,
         .Board = ResolveBoard(),
         .Steps = ResolveQuestions()},
        {.Id = "c1.offer",
         .Title = "Bongkar tawaran pinjaman",
         .Target = "Bu Siti",
         .Speaker = "Dovi",
         .Introduction = "Kita buka map dari Raka ini bareng-bareng, Bu. Saya pisahkan mana syarat yang wajar dan mana "
                         "tanda bahaya, biar Ibu memutuskan dengan mata terbuka.",
         .Outcome = OfferRefused,
         .Outcomes = {OfferSigned, OfferPending, OfferRefused},
         .Area = InsideWarung,
         .Board = OfferBoard(),
         .Steps = OfferQuestions()},
        {.Id = "c1.room",
         .Title = "Tanyakan tempat menginap",
         .Target = "Bu Siti",
         .Speaker = "Bu Siti",
         .Introduction = "Belum dapat tempat tidur, to? Oalah, Le. Sepupu Ibu, Bu Tini, menyewakan kamar depan. Rumah "
                         "genteng paling ujung, di timur Jalan Pasar. Bilang saja dari Bu Siti.",
         .Outcome = "Sudah dicatat? Kalau bingung, buka peta di HP-mu. Nanti malam tidur yang benar di ranjang, biar "
                    "harinya ganti. Tiap pagi di sini ada saja kabar dari warga.",
         .Area = InsideWarung},
        {.Id = "c1.rent",
         .Title = "Sewa kamar",
         .Target = "Bu Tini",
         .Speaker = "Bu Tini",
         .Introduction = "Oh, kiriman Mbakyu Siti. Kamar depan lima puluh ribu semalam, dibayar tiap menginap. Mau "
                         "menawar? Boleh. Saya senang ditawar, asal caranya benar.",
         .Outcome = "Pintar juga kamu. Rp40.000 semalam, pakai kuitansi tiap bayar. Malam ini sudah lunas; malam-malam "
                    "berikutnya saya tagih tiap kamu tidur di sini.",
         .Area = MarketStreet,
         .Cost = 40'000,
         .Steps = RentQuestions()},
        {.Id = "c1.finale",
         .Title = "Kabari Bu Siti",
         .Target = "Bu Siti",
         .Speaker = "Bu Siti",
         .Introduction = "Ibu dengar semua, lho, Le. Jeruk Pak Yanto, taman wakaf, kembalian Pak Joko, kas mahasiswa, "
                         "upah Gilang, sampai bon Bu Wati. Baru seminggu, kok ya sudah kayak Pak RT!",
         .Outcome = "Ibu titip satu lagi, ya. Dimas, mahasiswa di lantai dua kos, lagi pusing ditawari pinjaman. "
                    "Tolong ditengok, Le. Ceritamu lanjut di bab berikutnya: Jebakan Riba.",
         .Area = InsideWarung,
         .NeedsCases = true},
    };
}

} // namespace

// SleepAfter refers to a task by its Id string, so renaming "c1.room" in Tasks() means changing it
// here too; the compiler will not notice a mismatch. It names the task that tells the player to go
// to bed, one before the rent is paid. StartArea equals the Area of the first task, which puts the
// player where the direction board stands. Entries in Optional use the same speaker, bar, text
// form as the cases.
AdventureChapter FirstWeek() {
    return {
        .StartHour = 13,
        .StartArea = InsideStation,
        .Title = "Cempaka, Minggu Pertama",
        .Subtitle = "01 / Belajar bertanya",
        .Introduction = "Kereta sudah pergi. Tinggal kamu, sebuah buku catatan, dan uang yang harus cukup. Cari makan "
                        "dulu, baru tempat menginap. Di Cempaka, tiap tikungan punya cerita, dan semuanya berawal dari "
                        "sesuatu yang tak pernah dibuat jelas.",
        .Ending = "Tujuh hari di Cempaka. Papan harga terpasang, taman wakaf terjaga, kembalian kembali utuh, kas "
                  "dilaporkan, upah dibayar, buku bon diparaf. Ternyata jujur itu dimulai dari hal kecil, lalu ditulis "
                  "supaya tak ada yang lupa.",
        .SleepAfter = "c1.room",
        .Areas = SceneAreas(),
        .Optional =
            {
                "Petugas stasiun|Cari makan, Mas? Warungnya di sebelah timur. Kalau nyasar, ikuti saja papan arah. Dia "
                "lebih sabar daripada saya.",
                "Raka|Aku lagi cari kerja paruh waktu, Bro. Apa aja, asal jalan. Makasih, ya, nanya dulu. Biasanya "
                "orang lihat tampangku langsung ambil kesimpulan.",
                "Bu Siti|Harganya sengaja Ibu tulis besar-besar, biar semua bisa milih dengan tenang. Kalau ragu, "
                "tanya dulu sebelum pesan, Le. Tanya itu gratis.",
            },
        .Tasks = Tasks(),
    };
}

} // namespace Dovi::Adventure::Chapters
