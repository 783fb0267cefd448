/*
 * Builds the case of a fruit seller who tells the price only after weighing. The complaint comes
 * first, then the seller's side, then a look at the stall, and after that the judgement and the
 * price list that settles the matter. The prices hold it together: 25.000 paid, against 15.000 for
 * the buyer before and 15.000 to 16.000 at other stalls. `HiddenPrice` adds the header data to the
 * five steps from `Steps`.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// The honest scale rules out short weight and leaves the undisclosed price as the issue; the
// step's outcome and Dovi's last words to Yanto both build on that. The range in the last entry
// has to agree with the list that Yanto reads out later: 15, 15 and 16 thousand.
ActivityBoard StallFindings() {
    return Boards::Inspect(Boards::InspectInstruction,
                           {
                               {"Papan harga", "Tidak ada papan harga. Harga baru disebut setelah buah ditimbang."},
                               {"Timbangan", "Timbangan menunjuk nol saat kosong dan bersegel tera. Takarannya jujur."},
                               {"Nota tulis tangan", "Nota hanya memuat total: tanpa harga per kilo, tanpa berat."},
                               {"Harga di lapak sebelah", "Tiga lapak lain memajang jeruk Rp15.000–16.000 per kilo."},
                           });
}

// Two groups with three entries each, chosen by the index in the second field. What divides them
// is whether the buyer knows, not whether prices differ: an openly announced discount for regulars
// is in group 0, while a higher price for someone who seems unaware of the market is in group 1. A
// new entry should be placed by the same test.
ActivityBoard PricingBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih cara di kiri, lalu kelompokkan di kanan.",
        {"Jelas & saling rela", "Merugikan pembeli yang tidak tahu"},
        {
            {"Harga disebut sebelum buah ditimbang", 0,
             "Harga yang diketahui sebelum akad memberi pembeli pilihan untuk setuju atau batal."},
            {"Tawar-menawar sampai sama-sama rela", 0,
             "Tawar-menawar sah selama kedua pihak tahu apa yang disepakati."},
            {"Diskon langganan yang diumumkan terbuka", 0,
             "Harga langganan boleh berbeda selama aturannya terbuka, bukan disembunyikan."},
            {"Menaikkan harga karena pembeli tampak tidak tahu pasaran", 1,
             "Memanfaatkan ketidaktahuan pembeli akan harga pasaran disebut ghabn: selisih mencolok yang tidak "
             "disadari."},
            {"Menyebut harga setelah barang dibungkus", 1,
             "Harga yang baru disebut belakangan membuat pembeli sungkan menolak — relanya jadi terpaksa."},
            {"Nota tanpa harga per kilo dan berat", 1, "Nota tanpa rincian tidak bisa diperiksa ulang oleh siapa pun."},
        });
}

// Mira's second step rewards `PriceList` and Yanto's second step requires it, so they must stay in
// this order. The refund follows from the figures: 25.000 paid less the 15.000 of the earlier
// buyer is the 10.000 that Yanto gives back. A change to one price has to reach the complaint, the
// list and the refund.
std::vector<QuestStep> Steps() {
    // Fields are named in the order in which `QuestStep` declares them, as C++ demands of
    // designated initializers, and those left out keep their defaults. Yanto's first step, where
    // he explains himself, therefore names neither board nor points.
    return {
        {.Target = Mira,
         .Objective = "Dengarkan keluhan Mbak Mira",
         .Lines =
             {
                 "Mbak Mira|Jeruk ini kubayar Rp25.000 sekilo. Pembeli sebelumku? Rp15.000! Jeruknya sama, "
                 "keranjangnya sama, yang jual juga sama!",
                 "Dovi|Waktu memilih tadi, Mbak sudah diberi tahu harganya?",
                 "Mbak Mira|Belum! Ditimbang dulu, diikat plastiknya, baru harganya disebut. Mau batal ya sungkan, "
                 "orang-orang sudah pada lihat.",
                 "Dovi|Saya tanyakan ke Pak Yanto dulu, ya, Mbak. Kita dengar dari dua sisi.",
             },
         .Bond = 1},
        {.Target = Yanto,
         .Objective = "Tanyakan harga ke Pak Yanto",
         .Lines =
             {
                 "Pak Yanto|Harga itu lihat-lihat orangnya, Mas. Langganan saya kasih murah. Wajah baru, ya naik "
                 "sedikit. Itu namanya seni berdagang.",
                 "Dovi|Yang wajah baru tahu kalau harganya beda, Pak?",
                 "Pak Yanto|Ya jangan sampai tahu, to. Tapi saya tidak menipu, lho! Jeruknya bagus, timbangannya pas.",
                 "Dovi (Batin)|Beliau sungguh tidak merasa curang. Tapi kalau begini, pembeli tak pernah tahu harga "
                 "pasarannya berapa.",
             }},
        {.Target = Stall,
         .Objective = "Periksa lapak Pak Yanto",
         .Lines = {"Dovi (Batin)|Kulihat dulu lapaknya. Catat yang kelihatan saja, jangan yang kukira-kira."},
         .Outcome = {"Dovi (Batin)|Timbangannya jujur. Masalahnya ada di harga, yang disimpan sampai pembeli telanjur "
                     "malu untuk menolak."},
         .Board = StallFindings(),
         .Logic = 3},
        {.Target = Mira,
         .Objective = "Pilah cara menetapkan harga",
         .Lines = {"Mbak Mira|Tapi aku jadi kepikiran. Pedagang kan memang cari untung. Masa nggak boleh?"},
         .Outcome =
             {
                 "Dovi|Untung itu boleh, Mbak. Yang tidak boleh, memanfaatkan pembeli yang tak tahu pasaran. Jual beli "
                 "harus sama-sama rela, dan orang baru bisa rela kalau tahu.",
                 "Mbak Mira|Nah, itu yang dari tadi mau kubilang! Nih, harga di tiga lapak lain sudah kucatat. Kamu "
                 "saja yang kasih. Kalau aku, nanti nadanya naik lagi.",
             },
         .RewardItem = PriceList,
         .Board = PricingBoard(),
         .Bond = 1,
         .Logic = 3,
         .Sharia = 4},
        {.Target = Yanto,
         .Objective = "Berikan daftar harga ke Pak Yanto",
         .Lines = {"Pak Yanto|Lima belas, lima belas, enam belas... Waduh. Berarti Mbak tadi saya mintai kelebihan "
                   "sepuluh ribu, ya."},
         .Outcome =
             {
                 "Dovi|Timbangan Bapak jujur, saya lihat sendiri. Tinggal harganya saja yang perlu dipajang.",
                 "Pak Yanto|Pantas ada yang beli sekali terus hilang. Saya kira kapok karena mahal. Ternyata kapok "
                 "karena merasa dikibuli.",
                 "Pak Yanto|Sepuluh ribunya saya kembalikan ke Mbak Mira. Terus saya bikin papan harga. Yang besar, "
                 "biar kebaca dari stasiun!",
             },
         .RequiredItem = PriceList,
         .Bond = 2,
         .Sharia = 3},
    };
}

} // namespace

// Mira is giver and first target, but the last step is Yanto's, so the quest does not end with the
// person who gave it.
SideQuest HiddenPrice() {
    return {
        .Id = "case.harga",
        .Title = "Harga yang Disembunyikan",
        .Theme = "Ghabn & kejelasan harga",
        .Summary = "Dua pembeli membayar harga berbeda untuk jeruk yang sama di lapak tanpa papan harga.",
        .Giver = Mira,
        .Steps = Steps(),
        .Day = 2,
        .News =
            "Dovi (Batin)|Dari jendela kamar terdengar suara orang beradu mulut di Jalan Pasar, dekat Toko Kelontong.",
    };
}

} // namespace Dovi::Adventure::CaseContent
