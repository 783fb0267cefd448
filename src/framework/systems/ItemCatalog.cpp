/*
 * Looks up an item's texts and icon by its name. Get searches a constant table and falls back to a
 * general entry, so callers always receive an ItemInfo. Icon starts from the same entry, turns its
 * rows of characters into a sprite on the first request, and keeps that sprite in a shared map for
 * later ones. To add an item, declare its rows above the table and give it an entry there; nothing
 * else here needs to change.
 */
#include "framework/systems/ItemCatalog.h"

#include "interface/kit/PixelSkin.h"

namespace Dovi::Systems::ItemCatalog {

namespace {

// clang-format off
constexpr std::string_view VoucherIcon[] = {
    ".oooooooooooo.",
    "oYYYYcYYYYYYYo",
    "oYYYYYYYYYYYYo",
    "oYYYYcYYYYYYYo",
    "oYYYYYYYYYYYYo",
    "oYYYYcYYYYYYYo",
    ".oooooooooooo."};

// Drawings differ in size, this one being 12 characters by 10 rows, but within each drawing all
// rows are equally long. An edited row should keep its length.
constexpr std::string_view SkincareIcon[] = {
    "..oooooooo..",
    "..oppppppo..",
    "oooooooooooo",
    "occcccccccco",
    "occppppppcco",
    "occpccccpcco",
    "occppppppcco",
    "occcccccccco",
    "occcccccccco",
    "oooooooooooo"};

// For the savings brochure, 10 by 10.
constexpr std::string_view BrochureIcon[] = {
    "oooooooooo",
    "oggggggggo",
    "ogcccccggo",
    "oggggggggo",
    "occcccccco",
    "oclllllcco",
    "occcccccco",
    "oclllllcco",
    "occcccccco",
    "oooooooooo"};

// The smallest in width, 8 characters by 9 rows.
constexpr std::string_view PhotocardIcon[] = {
    "oooooooo",
    "obbbbbbo",
    "obpbbpbo",
    "obppppbo",
    "obbppbbo",
    "obbbbbbo",
    "occcccco",
    "occcccco",
    "oooooooo"};

// For the instalment agreement. The work agreement has a drawing of its own in ContractIcon, so a
// change here does not reach it.
constexpr std::string_view AgreementIcon[] = {
    "ooooooooo.",
    "occcccccoo",
    "oclllllcco",
    "occcccccco",
    "oclllllcco",
    "occcccccco",
    "occcccSSco",
    "occccSSSSo",
    "occcccSSco",
    "oooooooooo"};
// The left and right halves are the same except in the fifth row, so a change to one half usually
// belongs in the other too.
constexpr std::string_view ComparisonIcon[] = {
    "ooooo..ooooo",
    "owwwo..owwwo",
    "ollwo..ollwo",
    "owwwo..owwwo",
    "ogggo..ojjjo",
    "owwwo..owwwo",
    "ollwo..ollwo",
    "owwwo..owwwo",
    "ollwo..ollwo",
    "owwwo..owwwo",
    "owowo..owowo",
    "o.o.o..o.o.o"};

// For the written chronology, 10 by 11.
constexpr std::string_view TimelineIcon[] = {
    "oooooooooo",
    "occcccccco",
    "okkcllllco",
    "ocbcccccco",
    "ocbcccccco",
    "okkclllllo",
    "ocbcccccco",
    "ocbcccccco",
    "okkcllllco",
    "occcccccco",
    "oooooooooo"};

// For the list of market prices, 10 by 12. The same two rows come three times, each pair followed
// by a plain row or the border.
constexpr std::string_view PriceListIcon[] = {
    "...oooo...",
    "oooonnoooo",
    "occcccccco",
    "ojjcllllco",
    "ojjcccccco",
    "occcccccco",
    "ojjcllllco",
    "ojjcccccco",
    "occcccccco",
    "ojjcllllco",
    "ojjcccccco",
    "oooooooooo"};

// The tallest, with 14 rows of 12 characters, for the copy of the endowment deed.
constexpr std::string_view DeedIcon[] = {
    ".oooooooooo.",
    "onnnnnnnnnno",
    "otttttttttto",
    ".occccccco..",
    ".oclllllco..",
    ".occccccco..",
    ".oclllllco..",
    ".occccccco..",
    ".occccccoooo",
    ".occcccoSSSo",
    ".occcccoSYSo",
    "otttttooSSSo",
    "onnnnnnnoooo",
    ".oooooooo..."};

// For the corrected receipt, 12 by 13. The dots fill the corners that the two overlapping shapes
// leave over, and they count towards a row's length.
constexpr std::string_view ChangeIcon[] = {
    "ooooooo.....",
    "owwwwwo.....",
    "ollllwo.....",
    "owwwwwo.....",
    "ollwllo.....",
    "owwwwwo.....",
    "okkkkkooooo.",
    "owwwwoYYYYYo",
    "ollwwoYSSSYo",
    "owwwwoYSYSYo",
    "owowooYSSSYo",
    "o.o.o.oYYYYo",
    ".......oooo."};

// For the cash report, 10 by 12.
constexpr std::string_view CashReportIcon[] = {
    "oooooooooo",
    "occcccccco",
    "oclllllcco",
    "occcccccco",
    "occcccccco",
    "occccccgco",
    "occcjccgco",
    "ocbcjccgco",
    "ocbcjccgco",
    "okkkkkkkko",
    "occcccccco",
    "oooooooooo"};

// For the work agreement, 12 by 13; the instalment agreement uses AgreementIcon.
constexpr std::string_view ContractIcon[] = {
    "ooooooooo...",
    "occcccccoo..",
    "oclllllcco..",
    "occcccccco..",
    "oclllllcco..",
    "occcccooooo.",
    "occccobbbbbo",
    "occccobwkwbo",
    "occccobwkwbo",
    "occccobwkkbo",
    "occccobwwwbo",
    "oooooobbbbbo",
    "......ooooo."};

// For the new credit book, 12 by 12.
constexpr std::string_view LedgerIcon[] = {
    ".ooooooooooo",
    "otjjjjjjjjjo",
    "otjcccccccjo",
    "otjclllllcjo",
    "otjcccccccjo",
    "otjjjjjjjjjo",
    "otjjjjjjjjjo",
    "otjjjjjjjjjo",
    "otjjjjjjjjjo",
    "otjjjjjjjjjo",
    "otwwwwwwwwwo",
    ".ooooooooooo"};
// clang-format on

struct Item {
    // Compared character for character, capitals and spaces included, so whoever asks must use
    // exactly this spelling. It also keys the finished sprite.
    std::string_view Name;
    ItemInfo Info;
};

// Searched from the top, so if a name stood here twice the later entry would never be found. The
// names are all different now, and their order has no other effect.
constexpr Item Items[] = {
    {"Voucher Promo Kereta",
     {.Usage = "Potongan harga untuk tiket kereta berikutnya. Tunjukkan di loket sebelum membayar.",
      .FunFact = "Voucher itu potongan harga, bukan uang tunai: ia terikat produk, waktu, dan syarat. Belanja hanya "
                 "demi promo justru menambah pengeluaran.",
      .Icon = VoucherIcon}},
    {"Set Skincare Cadangan",
     {.Usage = "Set skincare kedua milik Kirana. Berikan kepada Tara supaya terpakai sebelum kedaluwarsa.",
      .FunFact = "Membeli berlebihan sampai barang terbuang termasuk israf dan tabdzir. Sebelum tergiur bonus, hitung "
                 "dulu berapa lama satu paket akan habis.",
      .Icon = SkincareIcon}},
    {"Brosur Tabungan Syariah",
     {.Usage = "Penjelasan tabungan syariah dari petugas bank. Bawakan untuk Kirana yang sedang menabung demi konser.",
      .FunFact = "Tabungan syariah memakai akad wadiah (titipan tanpa bunga) atau mudharabah (bagi hasil menurut "
                 "nisbah yang disepakati), bukan janji bunga tetap.",
      .Icon = BrochureIcon}},
    {"Struk Perbandingan Harga",
     {.Usage = "Harga lightstick dari dua aplikasi. Tunjukkan kepada Kirana supaya ia tidak membeli dari calo.",
      .FunFact = "Membandingkan harga memberi waktu untuk memisahkan kebutuhan dari keinginan sesaat. Bayarlah dari "
                 "tabungan, bukan dengan paylater berbunga.",
      .Icon = ComparisonIcon}},
    {"Photocard Duplikat",
     {.Usage = "Photocard dobel milik Tara, hasil tukar-menukar sesama penggemar. Antarkan kepada Kirana.",
      .FunFact = "Barter antarteman dibolehkan asalkan jelas dan sama-sama rela. Sering kali malah lebih hemat "
                 "daripada membeli lagi demi bonus acak.",
      .Icon = PhotocardIcon}},
    {"Surat Kesepakatan Cicilan",
     {.Usage = "Kesepakatan tertulis Pak Fadli dan Bima: jumlah pinjaman, cicilan per bulan, dan tanggal bayarnya.",
      .FunFact =
          "Utang hendaknya dicatat lengkap dengan jumlah dan jatuh temponya, serta ada saksinya (QS Al-Baqarah: 282).",
      .Icon = AgreementIcon}},
    {"Kronologi Tertulis",
     {.Usage = "Urutan kejadian phishing yang menimpa Bima. Serahkan kepada pihak bank.",
      .FunFact = "Kena tipu? Blokir rekening lewat call center resmi, tulis kronologinya, simpan buktinya, lalu lapor "
                 "ke bank dan kanal pengaduan resmi.",
      .Icon = TimelineIcon}},
    {"Daftar Harga Pasaran",
     {.Usage = "Catatan Mbak Mira: harga jeruk per kilo di tiga lapak Jalan Pasar. Tunjukkan kepada Pak Yanto.",
      .FunFact = "Jual beli butuh kerelaan kedua pihak, dan orang baru bisa rela kalau ia tahu. Memanfaatkan pembeli "
                 "yang buta harga pasar disebut ghabn.",
      .Icon = PriceListIcon}},
    {"Salinan Akta Ikrar Wakaf",
     {.Usage = "Salinan ikrar wakaf H. Dahlan tahun 1998 atas tanah Taman Cempaka, dari Pak Mahfud selaku nazhir.",
      .FunFact = "Harta wakaf dijaga pokoknya dan dialirkan manfaatnya: tidak dijual, dihibahkan, atau diwariskan. "
                 "Ikrarnya dicatat dalam akta di hadapan pejabat.",
      .Icon = DeedIcon}},
    {"Struk Koreksi Idmaret",
     {.Usage = "Struk cetak ulang untuk Pak Joko: tanpa donasi otomatis, dengan kembalian Rp500 yang utuh.",
      .FunFact =
          "Uang kembalian adalah hak pembeli. Sedekah baru bernilai kalau diberikan dengan sukarela (QS An-Nisa: 29).",
      .Icon = ChangeIcon}},
    {"Laporan Kas Himpunan",
     {.Usage =
          "Laporan kas seminar: masuk Rp1.000.000, keluar Rp850.000, sisa Rp150.000. Talangan Salsa sudah diganti.",
      .FunFact =
          "Memegang uang bersama adalah amanah. Catatan yang bisa diperiksa melindungi pemegangnya dari prasangka.",
      .Icon = CashReportIcon}},
    {"Surat Perjanjian Kerja",
     {.Usage = "Kesepakatan tertulis Mas Bayu dan Gilang: upah per jam dan tanggal gajian setiap bulan.",
      .FunFact =
          "Dalam akad ijarah, upah harus jelas sejak awal dan dibayar tepat waktu, sebelum keringat pekerjanya kering.",
      .Icon = ContractIcon}},
    {"Buku Bon Baru",
     {.Usage = "Buku bon baru Bima: nama lengkap, tanggal, jumlah, jatuh tempo, dan kolom paraf kedua pihak.",
      .FunFact = "Ayat terpanjang dalam Al-Qur'an (QS Al-Baqarah: 282) meminta agar utang ditulis. Tambahan karena "
                 "telat bayar adalah riba.",
      .Icon = LedgerIcon}},
};

// Stands in for any name the table lacks. It is given no Icon, so such an item has texts to show
// but no drawing.
constexpr ItemInfo Unknown{.Usage = "Barang bawaan Dovi.", .FunFact = "Belum ada catatan tentang barang ini."};

struct Icons {
    // Adding to a map does not move its other elements, so a reference to one sprite stays good
    // while more are added.
    std::map<std::string, Sprite, std::less<>> ByName;
};

} // namespace

// The result refers to a constant that lives as long as the program, so it can be kept without a
// copy.
const ItemInfo& Get(std::string_view itemName) {
    for (const Item& item : Items)
        if (item.Name == itemName)
            return item.Info;
    return Unknown;
}

Sprite Icon(std::string_view itemName) {
    const auto rows = Get(itemName).Icon;
    // Leaves before the map is touched, so names without a drawing add no entries to it.
    if (rows.empty())
        return {};
    // The map's key must own its text, because the caller's view may end long before the map does.
    const std::string name(itemName);
    // The first request for a name inserts an empty sprite here, which the test below takes as the
    // sign to draw it. "Photocard Duplikat" is drawn once under the name "Item Photocard
    // Duplikat", and later requests find it ready. The reference matters: assigning through it is
    // what stores the sprite.
    Sprite& icon = Shared<Icons>().ByName[name];
    if (!icon)
        icon = UI::PixelSkin::PatternSprite("Item " + name, {rows.begin(), rows.end()});
    return icon;
}

} // namespace Dovi::Systems::ItemCatalog
