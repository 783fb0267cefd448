/*
 * Builds the case of a park claimed by an heir although his father had given the land as waqf.
 * Both sides are heard, the plaque is found, the nazhir hands over the deed, the evidence is
 * sorted and the heir sees the deed. `EndowedLand` supplies the header data and `Steps` the seven
 * steps, three of which carry a board. The boards rest on what the dialogue tells, above all the
 * year 1998 and the certificate that was never issued, so facts and step order have to change
 * together.
 */
#include "model/content/Boards.h"
#include "model/content/CaseContent.h"
#include "model/content/QuestTables.h"

namespace Dovi::Adventure::CaseContent {
namespace {

// The finding about the year says that it agrees with Bu Salamah's story, which works because her
// step, with the same 1998, comes before this board. The last entry notes that the dispute sign
// carries no case number, so the sign is a claim without backing.
ActivityBoard PlaqueFindings() {
    return Boards::Inspect(
        Boards::InspectInstruction,
        {
            {"Plakat di balik perdu", "Plakat kuningan berkarat: \"Tanah wakaf H. Dahlan\"."},
            {"Tahun pada plakat", "Tertera tahun 1998 — cocok dengan cerita Bu Salamah."},
            {"Peruntukan", "\"Untuk taman dan musala warga Cempaka.\" Peruntukannya jelas."},
            {"Papan larangan baru", "Papan \"TANAH SENGKETA\" baru dipasang kemarin, tanpa nomor perkara apa pun."},
        });
}

// The number is the entry's zero-based place in the right order, not its place in this list. The
// entries stand here as 3, 1, 2, 0; solved, they run from intention through pledge and
// registration to management. A stage added in between means renumbering those after it, or two
// entries would claim the same place.
ActivityBoard WaqfCourse() {
    return Boards::Sequence(
        "Pilih peristiwa di kiri, lalu letakkan pada urutan langkahnya.",
        {
            {"Nazhir mengelola; manfaatnya dinikmati warga", 3,
             "Sejak diwakafkan, pokok hartanya ditahan dan manfaatnya terus mengalir."},
            {"Wakif mengucapkan ikrar di hadapan pejabat KUA & saksi", 1,
             "Ikrar di depan pejabat dan saksi dituangkan menjadi Akta Ikrar Wakaf."},
            {"Tanah didaftarkan menjadi sertifikat wakaf", 2,
             "Langkah inilah yang terlewat: tanpa sertifikat wakaf, status tanah mudah dipersoalkan."},
            {"Pemilik berniat melepas hartanya untuk kepentingan umum", 0,
             "Wakaf berawal dari niat pemilik yang sah atas hartanya sendiri."},
        });
}

// Here the number picks a group from the list above, starting at 0. Group 0 has the deed, the
// registered nazhir and the witness; group 1 has the one open formality, the missing certificate;
// group 2 has the two quoted claims. Neither the old name on the certificate nor long use by
// residents settles who owns the land, which is why both share a group although they favour
// opposite sides.
ActivityBoard ProofBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih keterangan di kiri, lalu kelompokkan di kanan.",
        {"Bukti status wakaf", "Perlu diurus ke KUA/BPN", "Bukan bukti kepemilikan"},
        {
            {"Akta Ikrar Wakaf tahun 1998", 0, "Akta ikrar adalah bukti utama bahwa tanah sudah diwakafkan."},
            {"Nazhir terdaftar: Pak Mahfud", 0, "Nazhir yang terdaftar menunjukkan wakafnya dikelola secara resmi."},
            {"Kesaksian Bu Salamah atas ikrar", 0, "Saksi ikrar menguatkan akta."},
            {"Sertifikat tanah wakaf belum terbit", 1,
             "Sertifikat wakaf belum ada: kelalaian administrasi yang harus segera dibereskan."},
            {"\"Sertifikat lama belum dibalik nama\"", 2,
             "Nama di sertifikat lama tidak membatalkan ikrar wakaf yang sah."},
            {"\"Sudah lama dipakai warga\"", 2,
             "Lama dipakai bukan dasar kepemilikan — tapi juga bukan alasan menuduh siapa pun."},
        });
}

// Mahfud has two steps in a row: the first tells where the deed is and why no certificate exists,
// the second has the sequence board and rewards `WaqfDeed`. Sorting the evidence follows, since
// its entries name the deed and the nazhir. The last step requires the deed, so the rewarding step
// has to stay ahead of it.
std::vector<QuestStep> Steps() {
    // Long lines are split into neighbouring literals that the compiler joins. The blank at the
    // end of a piece keeps the words apart, and a comma left out between two lines would silently
    // merge them into one.
    return {
        {.Target = Gunawan,
         .Objective = "Dengarkan Pak Gunawan",
         .Lines =
             {
                 "Pak Gunawan|Tanah ini atas nama almarhum bapak saya, Haji Dahlan. Sertifikatnya tidak pernah dibalik "
                 "nama. Silakan cek.",
                 "Pak Gunawan|Pembelinya sudah menunggu. Dan terus terang saja, Dik, saya sedang butuh uang.",
                 "Dovi|Papan sengketa itu ide Bapak sendiri?",
                 "Pak Gunawan|Saran makelar. Katanya pasang saja dulu, biar warga tahu diri. Saya juga... tidak enak, "
                 "sebenarnya.",
             }},
        {.Target = Salamah,
         .Objective = "Dengarkan Bu Salamah",
         .Lines =
             {
                 "Bu Salamah|Sengketa apanya, Cu. Tanah ini diwakafkan Haji Dahlan tahun 1998. Mbah menyaksikan "
                 "sendiri ikrarnya. Waktu itu gigi Mbah masih lengkap.",
                 "Bu Salamah|Dulu ada plakatnya di papan taman. Sekarang ketutup perdu. Yang Mbah sapu kan cuma yang "
                 "di tanah.",
                 "Dovi|Saya percaya, Bu. Tapi supaya Pak Gunawan ikut percaya, kita perlu bukti.",
             },
         .Bond = 1},
        {.Target = ParkBoard,
         .Objective = "Periksa papan taman",
         .Lines = {"Dovi (Batin)|Perdunya rapat sekali. Kusibak pelan-pelan... aduh, ada durinya. Nah, itu apa yang "
                   "kuning-kuning?"},
         .Outcome = {"Dovi (Batin)|Plakat ini baru petunjuk, belum bukti. Wakaf yang sah punya akta. Nazhir di Masjid "
                     "Al-Amanah, Pusat Kota, pasti tahu."},
         .Board = PlaqueFindings(),
         .Logic = 3},
        {.Target = Mahfud,
         .Objective = "Temui nazhir di Masjid Al-Amanah",
         .Lines =
             {
                 "Pak Mahfud|Benar, Ananda. Sayalah nazhir yang ditunjuk almarhum. Akta ikrarnya tersimpan di KUA, dan "
                 "salinannya ada pada saya.",
                 "Pak Mahfud|Adapun sertifikat wakafnya... belum pernah saya daftarkan. Selalu saya katakan: pekan "
                 "depan. Astagfirullah. Itu kelalaian saya.",
                 "Dovi|Kalau begitu, wajar Pak Gunawan mengira tanahnya masih milik keluarga.",
             },
         .Bond = 1},
        {.Target = Mahfud,
         .Objective = "Susun alur wakaf",
         .Lines = {"Pak Mahfud|Sebelum berkas ini Ananda bawa, mari kita urutkan dahulu perjalanan sebuah wakaf. "
                   "Perlahan saja. Yang urut lebih mudah diterangkan."},
         .Outcome =
             {
                 "Pak Mahfud|Perhatikan, Ananda: tak satu langkah pun berbalik kepada ahli waris. Harta wakaf tidak "
                 "dijual, tidak dihibahkan, dan tidak diwariskan.",
                 "Pak Mahfud|Demikianlah nasihat Nabi kepada Umar perihal tanahnya di Khaibar: tahan pokoknya, "
                 "sedekahkan hasilnya. Ini salinan aktanya. Sampaikanlah dengan lembut.",
             },
         .RewardItem = WaqfDeed,
         .Board = WaqfCourse(),
         .Logic = 3,
         .Sharia = 5},
        {.Target = Salamah,
         .Objective = "Pilah bukti status tanah",
         .Lines = {"Bu Salamah|Sebelum menemui Gunawan, pilah dulu, Cu. Mana yang bukti, mana yang cuma katanya. Kayak "
                   "memisahkan daun dari kerikil."},
         .Outcome = {"Bu Salamah|Gunawan itu bukan anak jahat. Suratnya saja yang dibiarkan menggantung dua puluh "
                     "tahun lebih. Jangan dimarahi, ya, Cu."},
         .Board = ProofBoard(),
         .Bond = 1,
         .Logic = 3,
         .Sharia = 3},
        {.Target = Gunawan,
         .Objective = "Tunjukkan akta ke Pak Gunawan",
         .Lines = {"Pak Gunawan|Ini... tanda tangan Bapak. Lengkung huruf D-nya begini. Tahun 1998 saya sedang "
                   "merantau. Tidak ada yang pernah cerita."},
         .Outcome =
             {
                 "Dovi|Sejak ikrar itu, tanahnya bukan milik keluarga lagi, Pak. Tapi selama taman ini dipakai, "
                 "pahalanya terus mengalir untuk almarhum.",
                 "Pak Gunawan|Hampir saja saya menjual bekal bapak saya sendiri. Papannya saya cabut sekarang.",
                 "Pak Mahfud|Dan sertifikat wakafnya saya daftarkan pekan ini. Pekan ini, Ananda, bukan pekan depan. "
                 "Insyaallah.",
                 "Bu Salamah|Plakatnya biar Mbah gosok, terus dipasang di depan. Biar semua yang lewat tahu harus "
                 "mendoakan siapa.",
             },
         .RequiredItem = WaqfDeed,
         .Bond = 2,
         .Sharia = 4},
    };
}

} // namespace

// Gunawan is giver, first target and last target, so the case closes with the man who opened it.
// `News` speaks of the same new sign that he explains in his first step and that the plaque board
// lists.
SideQuest EndowedLand() {
    return {
        .Id = "case.wakaf",
        .Title = "Tanah yang Diwakafkan",
        .Theme = "Wakaf, nazhir & akta ikrar",
        .Summary = "Seorang ahli waris memasang papan sengketa di taman yang ternyata tanah wakaf.",
        .Giver = Gunawan,
        .Steps = Steps(),
        .Day = 3,
        .News = "Dovi (Batin)|Pagi ini warga ramai membicarakan Taman Cempaka. Katanya ada papan larangan yang baru "
                "dipasang.",
    };
}

} // namespace Dovi::Adventure::CaseContent
