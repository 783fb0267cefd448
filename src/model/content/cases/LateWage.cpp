/*
 * Builds the case of a barista whose wage stays unpaid because the café's till also pays for the
 * owner's household. The steps go from the barista to the owner, stay with him for the talk, the
 * look into the till and the sorting, and return to the barista with a written agreement. Two
 * causes run side by side, mixed money and a wage never agreed on, and the ending answers both.
 * `LateWage` joins the header data with `Steps`.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// The findings cover both causes: the first two show private and business money in one place, the
// last two a wage neither recorded nor agreed. The step's closing thought names the same causes,
// so it has to follow if a finding changes.
ActivityBoard DrawerFindings() {
    return Boards::Inspect(
        Boards::InspectInstruction,
        {
            {"Isi laci kas", "Uang penjualan, uang belanja rumah, dan uang jajan anak ada di laci yang sama."},
            {"Nota belanja", "Nota biji kopi bercampur nota listrik rumah dan cicilan motor."},
            {"Buku catatan", "Buku catatan berhenti di bulan lalu. Tidak ada catatan upah sama sekali."},
            {"Kesepakatan kerja Gilang",
             "Tidak ada kesepakatan tertulis: besaran upah dan tanggal bayar hanya \"nanti diatur\"."},
        });
}

// The groups are uneven: index 0 has the wage alone, 1 has two business costs, 2 has three private
// items. Electricity appears twice, and whose use it is decides: the café's in group 1, the home's
// in group 2. The owner's own pay is in group 2 as well, because a fixed sum for himself is to
// replace taking money from the till.
ActivityBoard DrawerBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih pos di kiri, lalu kelompokkan di kanan.",
        {"Kewajiban kafe — dahulukan", "Biaya usaha", "Uang pribadi"},
        {
            {"Upah Gilang tiga minggu", 0,
             "Upah pekerja adalah utang yang paling didahulukan: tenaganya sudah dipakai."},
            {"Belanja biji kopi & susu", 1, "Bahan baku dibayar dari kas kafe."},
            {"Listrik kafe", 1, "Listrik kafe adalah biaya usaha."},
            {"Listrik rumah", 2, "Listrik rumah dibayar dari uang pribadi, bukan laci kafe."},
            {"Cicilan motor pribadi", 2, "Cicilan pribadi tidak boleh mengambil kas usaha."},
            {"Gaji Mas Bayu sebagai pengelola", 2,
             "Pemilik pun sebaiknya menggaji dirinya dengan angka tetap, lalu berhenti mengambil dari laci."},
        });
}

// `Bayu` is qualified because his id is declared with the residents in `SideQuestContent`, outside
// this namespace. Gilang's first step, where neither amount nor payday was agreed, prepares the
// paper that Bayu writes: a wage by the hour, paid on the first of each month. `WorkAgreement` is
// the item rewarded and later required, in that order; the wage handed over with it exists only in
// the dialogue.
std::vector<QuestStep> Steps() {
    return {
        {.Target = Gilang,
         .Objective = "Dengarkan Gilang",
         .Lines =
             {
                 "Gilang|Aku barista paruh waktu di Kafe Senja. Udah tiga minggu belum dibayar, padahal uang kos jatuh "
                 "tempo.",
                 "Gilang|Tiap kutanya, jawaban Mas Bayu sama: nanti diatur. Bikin gambar angsa di kopi aku bisa. "
                 "Nagih, nggak bisa.",
                 "Dovi|Waktu mulai kerja, upahnya berapa dan dibayar kapan, sudah disepakati?",
                 "Gilang|Belum pernah. Waktu itu jawabannya juga... nanti diatur.",
             },
         .Bond = 1},
        {.Target = SideQuestContent::Bayu,
         .Objective = "Bicara dengan Mas Bayu",
         .Lines =
             {
                 "Mas Bayu|Sumpah, aku nggak niat nahan upahnya Gilang. Aku sendiri bingung uang kafe ini larinya ke "
                 "mana.",
                 "Mas Bayu|Tiap hari ada pemasukan. Tapi begitu waktunya gajian, lacinya kosong. Sempat curiga ada "
                 "tuyul.",
                 "Dovi|Sebelum tuyulnya kita tuduh, boleh lacinya kita buka bareng, Mas?",
             }},
        {.Target = SideQuestContent::Bayu,
         .Objective = "Periksa laci kas kafe",
         .Lines = {"Mas Bayu|Buka aja. Tapi berantakan banget, lho. Aku malu duluan."},
         .Outcome = {"Dovi (Batin)|Kafenya tidak rugi. Uangnya saja yang tak pernah dipisah, dan upahnya tak pernah "
                     "dijanjikan dengan jelas."},
         .Board = DrawerFindings(),
         .Logic = 3},
        {.Target = SideQuestContent::Bayu,
         .Objective = "Pisahkan isi laci",
         .Lines = {"Mas Bayu|Oke, tuyulnya aku sendiri. Ajari aku misahin, dong. Mulai dari mana?"},
         .Outcome =
             {
                 "Dovi|Upah harus jelas sejak akad, Mas, dan dibayar begitu kerjanya selesai. Sebelum keringatnya "
                 "kering.",
                 "Mas Bayu|Jatah upahnya ternyata kepakai buat cicilan motorku. Nih, kutulis perjanjian: upah per jam, "
                 "dibayar tiap tanggal satu. Tolong antar ke Gilang, sekalian upahnya.",
             },
         .RewardItem = WorkAgreement,
         .Board = DrawerBoard(),
         .Bond = 1,
         .Logic = 4,
         .Sharia = 4},
        {.Target = Gilang,
         .Objective = "Serahkan surat perjanjian ke Gilang",
         .Lines = {"Gilang|Upah per jam, tanggal bayar, ada tanda tangannya... Dan ini upahku tiga minggu? Utuh? "
                   "Sebentar, mataku kena uap kopi."},
         .Outcome =
             {
                 "Dovi|Kas kafe sudah dipisah dari uang rumah Mas Bayu. Mestinya tidak ada lagi laci kosong pas "
                 "gajian.",
                 "Gilang|Dulu kukira nanya upah di awal itu nggak sopan. Ternyata justru itu yang bikin dua-duanya "
                 "enak.",
             },
         .RequiredItem = WorkAgreement,
         .Bond = 2,
         .Sharia = 3},
    };
}

} // namespace

// The three weeks in the summary also appear in Gilang's complaint, on the sorting board and in
// the final step, so a different span has to be changed in those places too.
SideQuest LateWage() {
    return {
        .Id = "case.upah",
        .Title = "Upah yang Ditunda",
        .Theme = "Ijarah: upah jelas & tepat waktu",
        .Summary = "Barista paruh waktu Kafe Senja belum dibayar tiga minggu karena kas kafe bercampur uang pribadi.",
        .Giver = Gilang,
        .Steps = Steps(),
        .Day = 6,
        .News = "Dovi (Batin)|Kafe Senja di Jalan Kafe kabarnya tutup sejak siang kemarin. Ada pemuda yang menunggu di "
                "depannya.",
    };
}

} // namespace Dovi::Adventure::CaseContent
