/*
 * Builds a chain of four side quests in which Kirana and Tara learn to spend on their fandom
 * without waste, interest or gambling. The last function joins the quests and their prerequisites,
 * while the helpers above it supply the steps and the boards those steps use. Within a quest,
 * progress hangs on an item: one step hands it out and a later step asks for it under the same
 * constant. Dialogue refers back to board results and to earlier quests, so figures and order must
 * match across functions.
 */
#include "model/content/Boards.h"
#include "model/content/QuestTables.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure::SideQuestContent {
namespace {

// The findings form one calculation. One set lasts 6 to 7 months, so four sets last 4 × 6 = 24 to
// 4 × 7 = 28 months, yet the products keep for 12. In that time 12 / 6 = 2 sets are used up, or a
// little under two at the slower pace, which leaves two to spoil. The quest's dialogue relies on
// that remainder of two, so a change to the number bought or to the shelf life has to be carried
// through both places.
ActivityBoard BoxFindings() {
    return Boards::Inspect("Klik setiap bagian kotak untuk mencatat temuan.",
                           {
                               {"Tanggal kedaluwarsa", "Tertulis: baik digunakan 12 bulan sejak diproduksi."},
                               {"Lama pemakaian satu set", "Satu set habis dalam 6–7 bulan pemakaian rutin."},
                               {"Jumlah set yang dibeli", "Empat set = 24–28 bulan pemakaian."},
                               {"Hitung pemakaian setahun",
                                "Dalam 12 bulan hanya ±2 set terpakai; 2 set berisiko kedaluwarsa dan terbuang."},
                           });
}

// The second step rewards SkincareSet and the third requires it, so those two cannot swap places.
// The inspection step has no Lines; its talk is in Outcome because Dovi's remark about two wasted
// sets rests on what the board reveals. Those two sets are then both accounted for: one goes to
// Tara, the other to Kirana's mother. The final step reports the delivery back and has to stay
// behind it. Over the quest Bond adds up to 3, from three steps giving 1, and Sharia to 4.
std::vector<QuestStep> SkincareSteps() {
    return {
        {.Target = Kirana,
         .Objective = "Sapa Kirana",
         .Lines =
             {
                 "Kirana|Kak, aku beli empat set skincare, dan photocard NOVA-ku akhirnya LENGKAP! Empat-empatnya! "
                 "Sumpah, tanganku masih gemetar.",
                 "Dovi|Selamat! Tapi... satu set itu habisnya berapa lama?",
                 "Kirana|Enam, tujuh bulan? Huhu, iya, aku juga takut keburu kedaluwarsa. Tapi kartunya eksklusif, "
                 "Kak. Eks-klu-sif.",
             }},
        {.Target = Kirana,
         .Objective = "Periksa kotak skincare Kirana",
         .Outcome =
             {
                 "Dovi|Dua set bakal terbuang, Na. Belanja berlebihan sampai barangnya sia-sia itu israf dan tabdzir. "
                 "Di QS Al-A'raf: 31 kita diingatkan supaya tidak berlebihan.",
                 "Kirana|Dua set?! Huhu, biasku pasti kecewa sama aku. Terus gimana, dong? Mukaku cuma satu.",
                 "Dovi|Berikan ke orang yang bakal memakainya. Kudengar Tara lagi butuh skincare.",
                 "Kirana|Ih, iya! Titip satu buat Tara, ya, Kak. Satunya buat Mama. Photocard-nya tetap di aku. Itu "
                 "harga mati.",
             },
         .RewardItem = SkincareSet,
         .Board = BoxFindings(),
         .Bond = 1,
         .Sharia = 4},
        {.Target = Tara,
         .Objective = "Berikan set skincare ke Tara",
         .Lines = {"Tara|Dari Kirana? Serius? Punyaku habis minggu lalu, dan pos anggarannya belum turun."},
         .Outcome = {"Tara|Bilangin makasih, ya. Mending nempel di mukaku daripada kedaluwarsa di lemarinya."},
         .RequiredItem = SkincareSet,
         .Bond = 1},
        {.Target = Kirana,
         .Objective = "Kabari Kirana",
         .Lines =
             {
                 "Dovi|Setnya sudah sampai ke Tara. Katanya terima kasih, pas banget punyanya habis.",
                 "Kirana|Aaa, senangnya! Oke, comeback depan aku beli satu set aja. Sisanya tukaran photocard sama "
                 "teman. Catat, Kak, ini sumpah fandom.",
             },
         .Bond = 1},
    };
}

// The three wanted pockets use up the budget exactly: 1,200,000 + 150,000 + 750,000 = 2,100,000.
// They are numbered 0 to 2, while the school money and the additional photocard are marked Extra
// because they don't belong in the plan. The total appears three times, in the instruction, as the
// limit and in the closing message, so a new price means adjusting all three or rebalancing the
// pockets. The apostrophes are digit separators and don't affect the values.
ActivityBoard PocketsBoard() {
    return Boards::Budget(
        "Tabungan 3 bulan: Rp2.100.000. Isi kantong tiket, transport, dan lightstick tanpa menyentuh uang sekolah.",
        2'100'000,
        {
            {"Kantong tiket konser", 1'200'000, 0},
            {"Kantong transport", 150'000, 1},
            {"Kantong lightstick", 750'000, 2},
            {"Ambil dari uang SPP", 500'000, ActivityBoard::Extra},
            {"Photocard tambahan", 300'000, ActivityBoard::Extra},
        },
        {"Tiga kantong pas Rp2.100.000: konser terbiayai tanpa utang.",
         "Uang SPP adalah kebutuhan sekolah dan tidak dipakai untuk hiburan."});
}

// Dovi declines to answer the question about interest himself, which sends the player to the bank
// before any money is divided. The bank step gives SavingsBrochure and the next step requires it,
// so the visit has to come first. Handing over the brochure and filling the pockets are two steps
// although both target Kirana: one checks an item, the other has the board. The last Outcome names
// ticket, transport and lightstick, the same three pockets that make up the board's solution.
std::vector<QuestStep> PocketsSteps() {
    return {
        {.Target = Kirana,
         .Objective = "Dengarkan rencana konser Kirana",
         .Lines =
             {
                 "Kirana|Kak, konsernya tiga bulan lagi! TIGA! Aku udah nabung di aplikasi bank, pakai kantong-kantong "
                 "lucu. Tapi kok ada bunganya, ya? Itu halal nggak, sih?",
                 "Dovi|Daripada aku sok tahu, kutanyakan ke petugas bank syariah, ya.",
             }},
        {.Target = Bank,
         .Objective = "Tanya petugas bank syariah",
         .Lines =
             {
                 "Petugas Bank Syariah|Tabungan syariah tidak memakai bunga, Kak. Ada wadiah, yaitu titipan. Ada "
                 "mudharabah, yaitu bagi hasil dengan nisbah yang disepakati, bukan angka tetap yang dijanjikan.",
                 "Petugas Bank Syariah|Fitur kantong juga tersedia, dan boleh dinamai sesukanya. Ini brosurnya, "
                 "silakan dibawa untuk temannya.",
             },
         .RewardItem = SavingsBrochure,
         .Logic = 3},
        {.Target = Kirana,
         .Objective = "Berikan brosur ke Kirana",
         .Lines = {"Kirana|Ada kantongnya, nggak ada bunganya? Daebak! Kak, bantu bagi tabunganku sekarang, sebelum "
                   "aku lihat katalog lagi!"},
         .RequiredItem = SavingsBrochure},
        {.Target = Kirana,
         .Objective = "Bagi tabungan konser ke kantong",
         .Outcome =
             {
                 "Dovi|Tiket, transport, lightstick. Semua kantong terisi dari tabunganmu sendiri. Tanpa pinjaman, "
                 "tanpa bunga.",
                 "Kirana|Sumpah, baru kali ini lihat saldo rasanya kayak lihat bias. Aku jadi semangat nabung!",
             },
         .Board = PocketsBoard(),
         .Bond = 1,
         .Logic = 5},
    };
}

// Although the kind is Match, this is not a one-to-one pairing: six rows share four groups. The
// number is the zero-based position of the group, giving two rows to "Aman", two to "Mengandung
// riba" and one to each of the others. The coins count as "Aman" because the row treats them as a
// seller's discount and not as a loan. The debit row names the lightstick pocket, which the player
// fills in the previous quest, so it makes sense after that one.
ActivityBoard PaymentBoard() {
    return Boards::Sort(
        Kinds::Match, "Pilih cara di kiri, lalu letakkan pada penilaiannya di kanan.",
        {"Aman", "Mengandung riba", "Hati-hati: ihtikar & gharar", "Kebiasaan bijak"},
        {
            {"Debit dari kantong lightstick", 0, "Bayar dari tabungan sendiri: jelas dan tanpa utang."},
            {"Koin hasil belanja sebelumnya", 0, "Koin adalah diskon/hadiah dari penjual, bukan pinjaman."},
            {"Kartu kredit dicicil berbunga", 1, "Tambahan bunga atas utang termasuk riba."},
            {"Paylater berbunga & denda telat", 1, "Bunga dan denda keterlambatan atas pinjaman termasuk riba."},
            {"Tiket calo 2× harga hasil memborong", 2,
             "Memborong lalu menjual jauh lebih mahal mirip ihtikar (menimbun); tiket palsu juga mengandung gharar."},
            {"Bandingkan harga dua aplikasi dulu", 3,
             "Membandingkan harga membantu memilih kebutuhan, bukan keinginan sesaat."},
        });
}

// Sorting the payment methods yields PriceReceipt, and the last step asks for it, so the board
// must come before the visit to Kirana. Tara's Outcome rejects paylater and pays from savings in
// the cheaper app, which repeats the board's verdicts; if a row there changes group, this text has
// to follow. Kirana's answer closes the remaining case, the tout, by buying from the official
// seller.
std::vector<QuestStep> CheckoutSteps() {
    return {
        {.Target = Tara,
         .Objective = "Temui Tara",
         .Lines =
             {
                 "Tara|Lightstick NOVA ada di dua aplikasi. Satu nawarin paylater, satu bisa pakai koin belanja. Terus "
                 "ada calo jual tiket dua kali lipat. Bendahara juga bisa goyah, Dov.",
                 "Dovi|Jempolnya jauhkan dulu dari tombol bayar. Kita pilah satu per satu.",
             }},
        {.Target = Tara,
         .Objective = "Nilai cara bayar & beli",
         .Outcome =
             {
                 "Tara|Paylater, coret. Aku bayar dari kantong tabunganku, di aplikasi yang lebih murah. Bendahara "
                 "kembali waras.",
                 "Tara|Ini struk perbandingan harganya. Tunjukkan ke Kirana, ya, sebelum anak itu kenalan sama calo.",
             },
         .RewardItem = PriceReceipt,
         .Board = PaymentBoard(),
         .Logic = 3,
         .Sharia = 3},
        {.Target = Kirana,
         .Objective = "Tunjukkan struk ke Kirana",
         .Lines = {"Kirana|Selisihnya segini?! Kak, ini cukup buat ongkos pulangku dari konser!"},
         .Outcome = {"Kirana|Fix, tiketnya kubeli di penjual resmi. Maaf, ya, Bang Calo. Kita nggak jodoh."},
         .RequiredItem = PriceReceipt,
         .Bond = 1},
    };
}

// What decides the group is the reason for buying, not the product, so similar purchases land
// apart. One album that is collected anyway has 0, while ten albums bought for better odds have 1.
// A phone replacing a broken one has 2, while replacing a good phone just for the draw has 1. Keep
// that contrast when adding rows, and give each row a number from 0 to 2, since there are three
// groups.
ActivityBoard RaffleBoard() {
    return Boards::Sort(
        Kinds::Sort, "Pilih situasi di kiri, lalu letakkan pada kelompoknya di kanan.",
        {"Umumnya boleh (hadiah promosi)", "Mendekati maysir & israf", "Keputusan kebutuhan"},
        {
            {"Beli satu album yang memang dikoleksi, dapat kupon undian gratis", 0,
             "Hadiah promosi tanpa biaya tambahan umumnya dibolehkan, selama barangnya memang dibutuhkan."},
            {"Beli sepuluh album hanya demi memperbesar peluang", 1,
             "Membeli barang yang tak dipakai demi peluang menang mendekati maysir dan israf."},
            {"Beli HP karena HP lama rusak, kebetulan ada undian", 2, "Membeli karena butuh; undian hanyalah bonus."},
            {"Ganti HP yang masih bagus hanya demi undian", 1,
             "Mengganti barang yang masih baik demi peluang hadiah termasuk berlebihan."},
        });
}

// Tara's opening lines raise both temptations, the ten albums and the new phone, and the board
// then splits each into an acceptable and an excessive version. Finishing it gives SparePhotocard,
// which the last step requires. Kirana's farewell mentions the concert, the lightstick and having
// no debt, which sums up the earlier quests; the text fits the end of the chain and would read
// oddly if another quest followed.
std::vector<QuestStep> FansignSteps() {
    return {
        {.Target = Tara,
         .Objective = "Dengarkan rencana Tara",
         .Lines =
             {
                 "Tara|Ada undian fansign. Makin banyak beli album, makin besar peluangnya. Aku kepikiran beli "
                 "sepuluh. Iya, aku tahu, aku bendahara.",
                 "Tara|Terus ada HP baru yang berhadiah undian ketemu idol. HP-ku tiba-tiba kelihatan tua banget.",
                 "Dovi|Kita bedakan dulu, yuk. Mana yang promosi biasa, mana yang sudah mirip taruhan.",
             }},
        {.Target = Tara,
         .Objective = "Pilah promosi dan undian",
         .Outcome =
             {
                 "Tara|Satu album cukup. Lagunya toh sama sepuluh-sepuluhnya. Photocard yang kurang, nanti kutukar "
                 "aja.",
                 "Tara|Ngomong-ngomong, yang ini aku punya dobel. Kirana belum punya. Kasihkan, ya, tapi tutup kuping "
                 "dulu.",
             },
         .RewardItem = SparePhotocard,
         .Board = RaffleBoard(),
         .Sharia = 4},
        {.Target = Kirana,
         .Objective = "Berikan photocard ke Kirana",
         .Lines = {"Kirana|KAK. Ini... ini kartu yang kucari-cari itu! Dari Tara?! Aaaaa! Sebentar, aku perlu duduk."},
         .Outcome =
             {
                 "Kirana|Ternyata tukaran lebih seru daripada beli setumpuk, ya. Dapat kartunya, dapat temannya juga. "
                 "Huhu, terharu.",
                 "Kirana|Sampai ketemu di konser, Kak! Cari aja yang teriaknya paling kencang, bawa lightstick, dan "
                 "nggak punya utang!",
             },
         .RequiredItem = SparePhotocard,
         .Bond = 1},
    };
}

} // namespace

// Requires holds the Id of the quest that must come first, written out as a plain string. The
// first quest has none and so opens the chain; the others run skincare, pockets, checkout,
// fansign. The compiler can't check these strings, so renaming "kpop.pockets", for example, also
// means changing the Requires entry of "kpop.checkout", or that link points to an Id no longer in
// the list.
std::vector<SideQuest> FanQuests() {
    return {
        {.Id = "kpop.skincare",
         .Title = "Empat Set demi Photocard",
         .Theme = "Israf & tabdzir",
         .Summary = "Kirana membeli empat set skincare demi mengoleksi semua photocard.",
         .Steps = SkincareSteps()},
        {.Id = "kpop.pockets",
         .Title = "Kantong-Kantong Tabungan",
         .Theme = "Tabungan syariah",
         .Summary = "Kirana menabung untuk konser dan ingin tahu tabungan tanpa bunga.",
         .Requires = {"kpop.skincare"},
         .Steps = PocketsSteps()},
        {.Id = "kpop.checkout",
         .Title = "Checkout Lightstick",
         .Theme = "Riba, paylater & calo",
         .Summary = "Tara membandingkan cara membeli lightstick dan tiket konser.",
         .Requires = {"kpop.pockets"},
         .Steps = CheckoutSteps()},
        {.Id = "kpop.fansign",
         .Title = "Tiket Undian Fansign",
         .Theme = "Maysir vs promosi",
         .Summary = "Tara tergoda membeli banyak album demi undian fansign.",
         .Requires = {"kpop.checkout"},
         .Steps = FansignSteps()},
    };
}

} // namespace Dovi::Adventure::SideQuestContent
