/*
 * Describes a side quest about change paid in sweets and a donation ticked before the buyer is
 * asked. SmallChange() assembles the header and pulls in Steps(), where the talk moves from Joko
 * to Rini and back to Joko. The middle of the quest holds the two boards: TillFindings() lays out
 * the evidence first, then HabitsBoard() has the player judge it. A corrected receipt links the
 * last two steps, as reward and then as requirement. Everything is rebuilt on each call, with no
 * shared state.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// The third finding is the one the story turns on: the written guide says to offer a donation, so
// the fault lies in the habit and not in the rule. The Outcome text of the inspection step repeats
// that conclusion, along with the coins that are not refilled, so the two must stay in agreement.
ActivityBoard TillFindings() {
    return Boards::Inspect(
        Boards::InspectInstruction,
        {
            {"Layar kasir", "Kolom \"Donasi Rp1.000\" sudah tercentang sebelum pembeli ditanya."},
            {"Laci koin", "Laci koin lima ratusan kosong; stok belum diminta ke kantor sejak pekan lalu."},
            {"Buku pedoman kasir", "Pedoman tertulis: \"TAWARKAN donasi kepada pelanggan.\" Bukan mencentang duluan."},
            {"Kotak donasi", "Kotak donasi tidak mencantumkan penyalur maupun peruntukannya."},
        });
}

// Only two groups here, so the row numbers are 0 for what is the buyer's right or voluntary and 1
// for what is taken without consent. Offering a donation is 0 while ticking it in advance is 1:
// the same thousand rupiah changes group purely by who decides. Rows of both groups are mixed,
// three of each, so position in the list gives no hint of the answer.
ActivityBoard HabitsBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih kebiasaan di kiri, lalu kelompokkan di kanan.",
        {"Hak pembeli & sukarela", "Mengambil tanpa kerelaan"},
        {
            {"Kembalian utuh dalam rupiah", 0, "Kembalian adalah hak pembeli, sekecil apa pun."},
            {"Menawarkan donasi, pembeli boleh menolak", 0, "Sedekah bernilai karena sukarela; menawarkan itu baik."},
            {"Mengganti kembalian dengan permen tanpa bertanya", 1,
             "Permen bukan alat bayar. Tanpa persetujuan, pembeli dipaksa membeli barang yang tidak dimintanya."},
            {"Donasi tercentang sebelum pembeli ditanya", 1,
             "Donasi yang diputuskan sepihak bukan sedekah — itu mengambil harta tanpa kerelaan pemiliknya."},
            {"Pembulatan ke atas tanpa pemberitahuan", 1, "Pembulatan harus diketahui dan disetujui pembeli."},
            {"Mencantumkan penyalur dan peruntukan donasi", 0,
             "Donasi yang jelas penyalurnya membuat orang tenang menyumbang."},
        });
}

// Three steps in a row target Rini: questions, inspection, then sorting. Each sorting row makes
// sense only after the inspection, so that order should hold. FixedReceipt comes from the sorting
// step and is what the final visit to Joko requires. Fields left out, such as Board in the talking
// steps, keep their defaults. Rewards total Bond 4 (1+1+2), Logic 6 (3+3) and Sharia 7 (4+3).
std::vector<QuestStep> Steps() {
    return {
        {.Target = Joko,
         .Objective = "Dengarkan Pak Joko",
         .Lines =
             {
                 "Pak Joko|Kembalian saya lima ratus, dikasihnya permen. Lalu di struk ada donasi Rp1.000. Kapan saya "
                 "bilang iya? Kapan?",
                 "Pak Joko|Bukan soal uangnya, Dik. Saya cuma tidak suka diputuskan orang. Lagi pula gigi saya sudah "
                 "tidak kuat permen.",
                 "Dovi|Keberatan Bapak masuk akal. Biar saya tanyakan ke kasirnya.",
             },
         .Bond = 1},
        {.Target = Rini,
         .Objective = "Tanyakan ke Mbak Rini",
         .Lines =
             {
                 "Mbak Rini|Koin lima ratusan sering habis, Kak. Dari sebelum saya kerja di sini, gantinya ya permen.",
                 "Mbak Rini|Kalau donasi, di layar sudah tercentang sendiri. Antreannya panjang, jadi saya tekan "
                 "lanjut, lanjut, lanjut...",
                 "Dovi|Boleh saya lihat layarnya, Mbak? Sama aturan tertulisnya, kalau ada.",
             }},
        {.Target = Rini,
         .Objective = "Periksa meja kasir",
         .Lines = {"Mbak Rini|Silakan, Kak. Saya juga pengin tahu yang benar itu bagaimana. Nggak enak dipelototi dari "
                   "balik kaca terus."},
         .Outcome = {"Dovi (Batin)|Aturannya sudah benar: donasi itu ditawarkan. Kebiasaannya yang pelan-pelan "
                     "melenceng. Dan koinnya tak pernah diisi lagi."},
         .Board = TillFindings(),
         .Logic = 3},
        {.Target = Rini,
         .Objective = "Pilah kebiasaan di kasir",
         .Lines = {"Mbak Rini|Jadi mana yang boleh saya teruskan, Kak, dan mana yang harus berhenti?"},
         .Outcome =
             {
                 "Dovi|Harta orang lain baru halal kalau pemiliknya rela, Mbak. Biarpun cuma lima ratus atau seribu "
                 "rupiah.",
                 "Mbak Rini|Struk Pak Joko saya cetak ulang tanpa donasi, kembaliannya saya ambilkan dari laci. Titip, "
                 "ya, Kak. Koinnya saya pesan hari ini juga.",
             },
         .RewardItem = FixedReceipt,
         .Board = HabitsBoard(),
         .Bond = 1,
         .Logic = 3,
         .Sharia = 4},
        {.Target = Joko,
         .Objective = "Serahkan struk koreksi ke Pak Joko",
         .Lines = {"Pak Joko|Struk baru. Kembalian lima ratus, berupa uang. Donasi, tidak ada. Nah! Begini kan enak "
                   "dibaca."},
         .Outcome =
             {
                 "Dovi|Mulai sekarang Mbak Rini akan bertanya dulu sebelum menambahkan donasi, Pak.",
                 "Pak Joko|Kalau ditanya baik-baik, ya saya mau! Mana kotaknya? Seribu ini saya masukkan sendiri. Beda "
                 "rasanya, Dik.",
             },
         .RequiredItem = FixedReceipt,
         .Bond = 2,
         .Sharia = 3},
    };
}

} // namespace

// The Id is a string key of its own, separate from the title the player reads, so rewording the
// title leaves it intact. Joko is both Giver and Target of the opening step.
SideQuest SmallChange() {
    return {
        .Id = "case.kembalian",
        .Title = "Kembalian dan Kotak Amal",
        .Theme = "Ridha dalam muamalah & sedekah sukarela",
        .Summary = "Kembalian diganti permen dan donasi tercentang otomatis di kasir Idmaret.",
        .Giver = Joko,
        .Steps = Steps(),
        .Day = 4,
        .News = "Dovi (Batin)|Ibu kos bercerita: kemarin sore ada pembeli yang menolak pergi dari depan Idmaret di "
                "Pusat Kota.",
    };
}

} // namespace Dovi::Adventure::CaseContent
