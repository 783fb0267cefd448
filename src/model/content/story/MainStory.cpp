/*
 * Supplies scripted scenes for the main story in three tables: first meetings with characters, the
 * events in the warung, and the morning after the loan offer. A scene's Id carries its occasion
 * before the colon and its subject after it, so the text after the colon has to match the
 * character, place, task or outcome exactly. The tables are returned by value and hold no state.
 * The scenes lean on one another's facts, mainly the terms of the loan, so a change in one usually
 * reaches the others.
 */
#include "model/content/StoryTables.h"

namespace Dovi::Adventure::StoryContent {

// Gives one opening scene per character, each starting with the narrator and then letting the
// character speak.
std::vector<StoryScene> MainIntros() {
    // The part of the Id after "main:" is a display name, spaces and capitals included, as in
    // "main:Ustadz Farid". Character is a separate key, "pak_ustad" for that scene, so neither can
    // be worked out from the other. Lines use the speaker, a bar, then the words.
    return {
        {.Id = "main:Raka",
         .Art = "warung_depan",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Seorang pemuda berbatik merah bata mondar-mandir sambil mengibaskan selembar struk. Kakinya "
                 "seperti tak kenal kata diam.",
                 "Raka|Bro, lihat, Bro! Pesannya apa, struknya apa! Aku, Raka, paling nggak terima diginiin. Biasanya "
                 "kan aku yang... ah, pokoknya nggak terima!",
             }},
        {.Id = "main:Dimas",
         .Art = "kos_kamar",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Tirai kamar kos itu belum dibuka. Dimas duduk memeluk lutut, diterangi layar HP yang penuh "
                 "iklan pinjaman kilat.",
                 "Dimas|Oh... masuk aja. Maaf berantakan. Aku cuma lihat-lihat, kok. Belum kupencet. Belum.",
             }},
        {.Id = "main:Ustadz Farid",
         .Art = "kos_halaman",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Di beranda kos, butir-butir tasbih bergulir pelan. Ustadz Farid menggeser duduknya, "
                 "menyisakan tempat untuk satu orang.",
                 "Ustadz Farid|Wajahmu wajah orang yang membawa pertanyaan. Bagus. Keputusan yang baik selalu "
                 "berangkat dari pertanyaan yang baik.",
             }},
        {.Id = "main:Naya",
         .Art = "warung_depan",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Di tengah riuh bazar, seorang perempuan berkerudung mencatat keluhan pembeli di papan "
                 "jalannya. Semuanya bernomor.",
                 "Naya|Naya. Aku butuh rekan, syaratnya dua. Satu, bisa melihat fakta. Dua, tidak buru-buru "
                 "menyalahkan. Kamu lolos yang mana?",
             }},
        {.Id = "main:Penjual",
         .Art = "warung_depan",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Begitu kamu mendekat, si penjual radio menaruh telapak tangannya di sudut casing, tepat di "
                 "atas sebuah stiker.",
                 "Penjual|Radio, Mas? Bagus semua, aman semua. Tangan saya? Oh, ini... memang enaknya di sini.",
             }},
    };
}

// Covers the first visit to the warung, from walking in to reading the loan papers.
std::vector<StoryScene> WarungScenes() {
    // List order is not story order. By its text, "after:c1.meal" belongs between the two task
    // scenes: the food arrives, Raka bursts in with the offer, and "task:c1.offer" opens once he
    // has left. A bracketed prefix such as "[art=warung_dapur tokoh=-]" stands before the speaker
    // and applies settings to that line, so keep it at the very start. Amounts are typed into the
    // text: Rp18.000 for two items will not follow a change in menu prices. The scene with several
    // speakers leaves Character unset, which gives it the member's default.
    return {
        {.Id = "area:Dalam Warung Bu Siti",
         .Art = "warung_dalam",
         .Character = "bu_siti",
         .Lines =
             {
                 "[art=warung_dapur tokoh=-] Narator|Wangi nasi yang baru tanak menyambut di pintu. Kipas angin "
                 "berputar malas di atas meja-meja yang separuh terisi.",
                 "[art=warung_sambut] Bu Siti|Monggo, Le, duduk di mana saja. Baru turun dari kereta, to? Harganya "
                 "tertulis semua di papan menu. Di warung Ibu tidak ada kejutan.",
                 "Dovi (Batin)|Tempat pertama di kota ini yang rasanya seperti rumah. Baca papan menunya dulu, baru "
                 "pesan.",
             }},
        {.Id = "task:c1.meal",
         .Art = "warung_dalam",
         .Character = "bu_siti",
         .Lines =
             {
                 "[art=warung_antar tokoh=-] Narator|Belum sepuluh menit, Bu Siti sudah datang. Nasi telurnya masih "
                 "mengepul, gelas es tehnya berembun.",
                 "Bu Siti|Nasi telur satu, es teh satu. Dihabiskan, lho, Le. Badan kok kurus begitu.",
             }},
        {.Id = "task:c1.offer",
         .Art = "warung_dalam",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Raka sudah pergi, tetapi map plastiknya masih tergeletak di meja kasir. Bu Siti mengelap "
                 "meja di sekelilingnya, berkali-kali.",
                 "Bu Siti|Dapur Ibu memang sudah minta dibetulkan, Le. Yang ini katanya cepat cair. Tapi kok ya hati "
                 "Ibu tidak tenang.",
                 "Dovi|Boleh saya bantu baca, Bu? Kita pisahkan mana yang wajar, mana yang tanda bahaya.",
             }},
        {.Id = "after:c1.meal",
         .Art = "warung_dalam",
         .Lines =
             {
                 "Narator|— sepuluh menit kemudian —",
                 "[art=warung_raka] Narator|Suapan terakhir belum tertelan ketika pintu terbanting. Seorang pemuda "
                 "berbatik merah bata masuk tanpa diundang dan menjatuhkan map plastik di meja kasir.",
                 "Raka|Bu Siti! Modal cair hari ini, sat-set, nggak pakai ribet! Bunganya cuma sepuluh persen. Per "
                 "hari.",
                 "Bu Siti|Lho, lho, sebentar, to. Ibu belum baca apa-apa.",
                 "Raka|Nggak usah dibaca, Bu, capek. Yang lain juga langsung teken. KTP Ibu saya pegang buat jaminan, "
                 "beres. Gas?",
                 "Dovi (Batin)|Sepuluh persen sehari. KTP ditahan. Suratnya tak boleh dibaca. Itu bukan bantuan, itu "
                 "perangkap.",
                 "Dovi (Batin)|Tapi satu-satu dulu. Kubayar makananku: dua item, Rp18.000. Angka itu kuingat betul.",
             }},
    };
}

// Provides one scene for each way the loan offer can end, keyed by signed, pending or refused.
std::vector<StoryScene> OfferAftermaths() {
    // The sums must agree with the offer: 10% a day on two million is two hundred thousand, the
    // figure Raka demands in the signed scene and DemoOutro.cpp repeats. Each scene also assumes
    // how the player judged the terms: called fair when signed, half right when pending, while the
    // refused scene has Bu Siti turning Raka away. The first two use "warung_raka" because he is
    // there in person; the third uses "warung_sambut", since his visit is only told in a message.
    // The same three warning signs, daily interest, a withheld KTP and an unreadable letter, come
    // from "after:c1.meal".
    return {
        {.Id = "aftermath:c1.offer.signed",
         .Art = "warung_raka",
         .Lines =
             {
                 "Narator|Pagi-pagi ada pesan dari Bu Siti. Pendek, tanpa sapaan. Raka sudah menunggu di meja kasir "
                 "sejak warung dibuka.",
                 "Raka|Pagi, Bu! Bunga hari pertama, ya. Sepuluh persen dari dua juta, dua ratus ribu. Besok segitu "
                 "lagi. Gampang, kan, ngitungnya?",
                 "Bu Siti|Cairnya baru semalam, Le, kok ya sekarang sudah ditagih. KTP Ibu juga masih dia bawa.",
                 "Dovi (Batin)|Aku yang bilang syaratnya wajar. Padahal bunga harian, KTP ditahan, surat yang tak "
                 "boleh dibaca, semuanya tanda bahaya. Aku harus ikut membereskan ini.",
             }},
        {.Id = "aftermath:c1.offer.pending",
         .Art = "warung_raka",
         .Lines =
             {
                 "Narator|Pagi-pagi ada pesan dari Bu Siti. Raka datang lagi, dan sudah duduk di warung sejak subuh.",
                 "Raka|Katanya mau pikir-pikir, Bu? Udah semalaman, lho. Promo cair kilatnya habis hari ini. Gas, lah!",
                 "Bu Siti|Ibu masih bingung, Le. Kemarin katamu ada yang wajar. Jadi yang benar-benar bahaya itu yang "
                 "mana, to?",
                 "Dovi (Batin)|Penilaianku yang setengah benar bikin beliau ragu. Bunga harian, KTP ditahan, surat tak "
                 "boleh dibaca: ketiganya bahaya. Yang wajar cuma waktu untuk membaca.",
             }},
        {.Id = "aftermath:c1.offer.refused",
         .Art = "warung_sambut",
         .Lines =
             {
                 "Narator|Belum sempat sarapan, HP-mu sudah bergetar. Pesan dari Bu Siti, panjang sekali.",
                 "Bu Siti|Le, subuh tadi Raka datang lagi. Ibu bilang: tidak ada surat yang bisa dibaca, tidak ada "
                 "tanda tangan. Dia pulang sambil ngedumel!",
                 "Bu Siti|Dapurnya ya masih perlu dibetulkan. Tapi Ibu mau yang akadnya jelas. Pelan-pelan tidak "
                 "apa-apa. Alon-alon asal kelakon.",
                 "Dovi (Batin)|Satu tanda tangan ditahan, satu perangkap batal. Sepuluh persen sehari memang tak "
                 "pernah berniat menolong.",
             }},
    };
}

} // namespace Dovi::Adventure::StoryContent
