/*
 * Builds the ten investment side lessons: a talk with the giver, a board to solve, a reply to the
 * solved board and closing advice. The ten helpers in the unnamed namespace each make one board,
 * and InvestmentLessons() calls them while filling its table, so a board reaches the rest of the
 * program only inside its lesson. Board answers are plain numbers that point into a label list or
 * give a step's place, and the compiler does not check them against the text. Nothing is kept
 * between calls.
 */
#include "model/content/Boards.h"
#include "model/content/QuestTables.h"
#include "model/content/SideQuestContent.h"

namespace Dovi::Adventure::SideQuestContent {
namespace {

// Screens businesses against two limits quoted in the explanations: interest-bearing debt up to
// 45% of assets, and non-halal income up to 10% of revenue. The saham card states the same limits,
// so changing a number here means changing the card's Lesson too. A forbidden line of business
// fails whatever its ratios are.
ActivityBoard SharesBoard() {
    // The number after each item is a zero-based index into the label list above it, so 0 is
    // "Lolos seleksi saham syariah" and 1 is "Tidak lolos". Debt of 20% is under 45% and gets 0,
    // while 60% is over it and gets 1. Income of 3% is under 10% and gets 0, while 15% gets 1. The
    // examples stay well clear of both limits, so none depends on how an exact 45% or 10% is
    // treated.
    return Boards::Sort(
        Kinds::Sort, "Pilih perusahaan di kiri, lalu tentukan apakah lolos seleksi saham syariah.",
        {"Lolos seleksi saham syariah", "Tidak lolos"},
        {
            {"Pabrik makanan halal, utang berbunga 20% dari aset", 0,
             "Usahanya halal dan utang berbasis bunganya di bawah 45% aset."},
            {"Toko ritel, pendapatan non-halal 3%", 0, "Pendapatan non-halal masih di bawah batas 10%."},
            {"Produsen minuman keras", 1, "Barang yang diharamkan membuat usaha tidak lolos."},
            {"Situs judi daring", 1, "Perjudian (maysir) tidak lolos seleksi."},
            {"Rumah sakit, utang berbunga 60% dari aset", 1, "Utang berbasis bunga melebihi 45% total aset."},
            {"Operator jalan tol, pendapatan bunga 15%", 1, "Pendapatan non-halal (bunga) melebihi 10% pendapatan."},
        });
}

// Separates two kinds of state sukuk by whether the holder can sell to someone else. That one
// trait decides three of the five items. The other two hold for both kinds and need the third
// label.
ActivityBoard SukukBoard() {
    // Index 2, "Keduanya", means both, so it must stay last, or the numbers in the items must be
    // changed with it. Being tradable and having a moving price both lead to 0, since a price on
    // the secondary market exists only for something that can be resold. Early partial cash-out
    // leads to 1, which agrees with the Lesson on the sukuk card.
    return Boards::Sort(
        Kinds::Match, "Cocokkan ciri di kiri dengan jenis sukuknya.",
        {"Sukuk Ritel (SR)", "Sukuk Tabungan (ST)", "Keduanya"},
        {
            {"Bisa dijual ke investor lain sebelum jatuh tempo", 0, "SR dapat diperdagangkan di pasar sekunder."},
            {"Tidak bisa diperdagangkan, tapi bisa dicairkan sebagian lebih awal", 1,
             "ST tidak dapat diperdagangkan, tetapi punya fasilitas pencairan sebagian sebelum jatuh tempo."},
            {"Imbalan dibayar setiap bulan", 2, "SR dan ST sama-sama membayar imbalan bulanan."},
            {"Diterbitkan negara dengan aset dasar (underlying asset)", 2,
             "Sukuk negara diterbitkan dengan aset dasar sebagai landasan akad."},
            {"Harganya bisa naik-turun di pasar sekunder", 0, "Karena bisa diperjualbelikan, harga SR bisa bergerak."},
        });
}

// Matches a goal to a fund type by how long the money can stay invested. The longer the wait, the
// more price movement the answer accepts, which is also the advice on the reksadana card.
ActivityBoard FundsBoard() {
    // Labels run from the shortest horizon to the longest, and each one is the answer to exactly
    // one item: 6 months gives 0, 2 years gives 1, 3–5 years gives 2 and 20 years gives 3. The
    // explanation for 1 names a range of 1–3 years, so the 2-year goal sits in its middle. Moving
    // a label without renumbering the items would pair goals with the wrong fund.
    return Boards::Sort(
        Kinds::Match, "Cocokkan tujuan keuangan di kiri dengan jenis reksa dana syariah yang pas.",
        {"Pasar uang", "Pendapatan tetap", "Campuran", "Saham"},
        {
            {"Dana darurat, dipakai dalam 6 bulan", 0, "Pasar uang: risiko rendah, cocok untuk jangka pendek."},
            {"DP motor 2 tahun lagi", 1, "Pendapatan tetap (mis. sukuk): cocok untuk 1–3 tahun."},
            {"Tujuan 3–5 tahun, ingin seimbang", 2, "Campuran: menyeimbangkan saham dan sukuk."},
            {"Dana pensiun 20 tahun lagi", 3, "Saham: naik-turun, cocok untuk jangka panjang."},
        });
}

// Judges the way gold is bought and not the gold itself, which is the point the giver makes before
// the board opens. Paying in instalments is not a fault here, provided the price is agreed at the
// start.
ActivityBoard GoldBoard() {
    // Three items belong to 0, "Sesuai syariah", and two to 1, "Waspada". The two warnings have
    // different grounds: one is a fixed 5% monthly profit promised by an unlicensed party, the
    // other is spending school-fee money out of fear of missing out. The second purchase is about
    // priorities, so its explanation does not call the gold contract itself invalid.
    return Boards::Sort(
        Kinds::Sort, "Pilih transaksi di kiri, lalu kelompokkan.", {"Sesuai syariah", "Waspada"},
        {
            {"Beli emas tunai di toko resmi, barang langsung diterima", 0,
             "Jual beli emas tunai jelas dan barangnya diterima."},
            {"Cicil emas dengan akad murabahah, harga disepakati di awal", 0,
             "Fatwa DSN-MUI 77/2010 membolehkan jual beli emas tidak tunai selama emas bukan alat tukar resmi."},
            {"Tabungan emas di lembaga resmi dengan bukti kepemilikan", 0,
             "Lembaga resmi memberi bukti kepemilikan atas emasnya."},
            {"\"Emas digital\" di akun tak berizin, dijanjikan untung 5% per bulan", 1,
             "Janji untung tetap dari pihak tak berizin: tanda penipuan dan gharar."},
            {"Beli emas pakai uang SPP karena takut ketinggalan", 1,
             "Kebutuhan pokok didahulukan; jangan membeli karena takut ketinggalan."},
        });
}

// Tells three neighbouring products apart by how they are priced and how many companies they hold.
// An ETF shares a trait with each of the others, so each clue has to name something that rules the
// other two out.
ActivityBoard EtfBoard() {
    // A price that changes all day on the exchange gives 0, and a price set once a day from the
    // NAB gives 1. Holding a single company gives 2. The basket item also gives 0, and it is the
    // words about following an index that point to the ETF, because an ordinary fund can hold a
    // basket as well. Keep that phrase if the item is reworded.
    return Boards::Sort(
        Kinds::Match, "Cocokkan ciri di kiri dengan jenis investasinya.",
        {"ETF Syariah", "Reksa Dana Syariah", "Saham Syariah"},
        {
            {"Dibeli di bursa lewat aplikasi sekuritas, harga berubah sepanjang hari", 0,
             "ETF diperdagangkan di bursa seperti saham."},
            {"Sekeranjang saham yang mengikuti indeks syariah", 0,
             "ETF syariah berisi sekeranjang saham mengikuti indeks syariah."},
            {"Dibeli lewat agen penjual, harganya NAB sekali sehari", 1,
             "Reksa dana biasa dihargai dengan NAB harian."},
            {"Kepemilikan pada satu perusahaan saja", 2, "Satu saham berarti memiliki satu perusahaan."},
        });
}

// Orders the steps of funding a small business so that both checks, the platform's licence and
// then the contract, come before any money is sent.
ActivityBoard CrowdfundingBoard() {
    // In a Sequence board the number is the zero-based place of the step, so the numbers must run
    // from 0 without a gap or repeat. Here 2, 0, 4, 1, 3 resolves to: check the licence, read the
    // contract, fund in small parts, the business runs and reports, receive the share. The items
    // are listed out of order on purpose of the exercise, and sorting them in the source would put
    // the solution in plain reading order.
    return Boards::Sequence(
        "Pilih langkah di kiri, lalu letakkan pada urutannya.",
        {
            {"Danai sebagian, sebar ke beberapa UMKM", 2, "Menyebar dana mengurangi risiko satu usaha gagal."},
            {"Cek izin platform di OJK", 0, "Platform wajib berizin dan diawasi OJK."},
            {"Terima bagi hasil sesuai akad", 4, "Bagi hasil/margin diterima sesuai akad yang disepakati."},
            {"Baca akad & profil usaha", 1, "Pahami akad (musyarakah, mudharabah, murabahah) dan usaha yang didanai."},
            {"UMKM menjalankan usaha dan melapor", 3, "Usaha berjalan dan pemodal menerima laporan."},
        });
}

// Covers three contracts for housing plus one practice that is rejected, so the prompt asks for a
// contract or a verdict.
ActivityBoard PropertyBoard() {
    // Indices 0 to 2 are contracts, and 3, "Tidak sesuai syariah", is the verdict. What separates
    // 0 from 1 is ownership: a sale at a price fixed at the start, against joint ownership in
    // which the bank's portion is bought bit by bit. Rent paid for use gives 2. Late-payment
    // interest that multiplies gives 3. Each label is used once, so a fifth item would break the
    // one-to-one pairing.
    return Boards::Sort(
        Kinds::Match, "Cocokkan ciri di kiri dengan akad atau penilaiannya.",
        {"Murabahah", "Musyarakah mutanaqisah", "Ijarah (sewa)", "Tidak sesuai syariah"},
        {
            {"Harga rumah disepakati di awal, cicilan tetap sampai lunas", 0,
             "Murabahah: jual beli dengan margin yang disepakati di awal."},
            {"Bank dan pembeli patungan, porsi bank dibeli bertahap", 1,
             "Musyarakah mutanaqisah: kepemilikan bersama yang porsinya berpindah bertahap."},
            {"Rumah disewakan, pemilik menerima uang sewa", 2, "Ijarah: pendapatan dari sewa manfaat aset."},
            {"Denda bunga berlipat saat telat membayar", 3, "Tambahan berlipat atas keterlambatan termasuk riba."},
        });
}

// Contrasts a share of the bank's income with a fixed interest rate, the difference the giver
// raises in her opening talk.
ActivityBoard DepositBoard() {
    // A ratio such as 60:40 divides income that is not known beforehand, so both it and the item
    // about results moving up and down give 0. A rate fixed at 5% a year gives 1. The deposit
    // guarantee applies to both kinds and gives 2, so "Keduanya" has to remain the third label.
    return Boards::Sort(Kinds::Match, "Cocokkan ciri di kiri dengan jenis depositonya.",
                        {"Deposito mudharabah (syariah)", "Deposito konvensional", "Keduanya"},
                        {
                            {"Nisbah bagi hasil 60:40 dari pendapatan bank", 0,
                             "Mudharabah membagi hasil sesuai nisbah yang disepakati."},
                            {"Bunga tetap 5% per tahun", 1, "Bunga tetap adalah ciri deposito konvensional."},
                            {"Hasilnya bisa naik-turun mengikuti kinerja bank", 0,
                             "Karena bagi hasil, imbal hasilnya mengikuti pendapatan bank."},
                            {"Simpanan dijamin LPS sesuai ketentuan", 2,
                             "LPS menjamin simpanan di bank umum maupun bank syariah sesuai ketentuan."},
                        });
}

// Follows money through a property fund: the investors' money comes first and the building is
// acquired with it.
ActivityBoard DireBoard() {
    // Read by their numbers, the items go: the investor buys units (0), the money is used to own
    // property (1), tenants pay rent (2), the income is shared out (3). Rent cannot come before
    // ownership, nor a payout before rent, which is what makes this the one valid order.
    return Boards::Sequence(
        "Pilih kejadian di kiri, lalu letakkan pada urutannya.",
        {
            {"Penyewa membayar sewa", 2, "Penyewa (kantor, toko) membayar sewa."},
            {"Investor membeli unit DIRE syariah", 0, "Investor membeli unit untuk ikut memiliki."},
            {"Pendapatan sewa dibagikan ke pemegang unit", 3, "Pendapatan properti dibagikan kepada pemegang unit."},
            {"Dana dipakai memiliki properti produktif", 1,
             "Dana dipakai memiliki gedung yang menghasilkan pendapatan halal."},
        });
}

// Follows money through an asset-backed security. Unlike the property fund, the assets exist
// before the investor appears.
ActivityBoard EbaBoard() {
    // The places 2, 0, 3, 1 happen to match those in DireBoard(), but the stories differ. There
    // the purchase is step 0; here it is step 2, because the bank must first hold the receivables
    // (0) and package them (1) before there is anything to buy. Customers' instalments reach the
    // investor last (3).
    return Boards::Sequence(
        "Pilih kejadian di kiri, lalu letakkan pada urutannya.",
        {
            {"Investor membeli EBA syariah", 2, "Investor membeli efeknya."},
            {"Bank memiliki kumpulan piutang pembiayaan rumah", 0,
             "Awalnya ada kumpulan aset keuangan, misalnya piutang pembiayaan."},
            {"Cicilan nasabah mengalir ke investor", 3, "Arus kas dari aset dasar dibayarkan kepada investor."},
            {"Piutang dikemas menjadi efek (EBA syariah)", 1, "Aset dikemas menjadi efek yang bisa dimiliki investor."},
        });
}

} // namespace

// Returns a new vector on each call and rebuilds all ten boards for it. The entries pass through
// an initializer list, which the vector copies from, so a caller that needs the lessons often does
// better to keep the result. The order of entries is also the order of the story: each closing
// talk except the last sends the player to the giver of the next entry. Moving, adding or removing
// a lesson therefore means rewriting the referral in the one before it.
std::vector<InvestmentLesson> InvestmentLessons() {
    // In each entry, Card equals the Id of an entry in Cards(), Id is that same key after
    // "invest.", and Theme repeats the card's Name; keep the three in step. Spoken lines put the
    // speaker before the bar and the words after it. Meet has three lines, the last of which leads
    // into the board, and BoardOutcome praises a correct answer, so it makes sense only once the
    // board is solved. Designated initializers must follow the order in which the struct declares
    // its members. The last lesson speaks of ten completed kinds, which ties its text to the
    // table's length.
    return {
        {.Id = "invest.saham",
         .Giver = Arga,
         .Card = "saham",
         .Title = "Kopi dan Saham",
         .Theme = "Saham Syariah",
         .Meet =
             {
                 "Mas Arga|Tahu nggak, pemilik kafe tempatku kerja punya ratusan bos? Namanya pemegang saham. Untung "
                 "nggak semuanya minta kopi gratis.",
                 "Dovi|Jadi beli saham itu artinya ikut memiliki perusahaannya?",
                 "Mas Arga|Persis. Tapi nggak semua saham sesuai syariah. Kayak kopi, harus disaring dulu. Coba tebak, "
                 "mana yang lolos.",
             },
         .Board = SharesBoard(),
         .BoardOutcome = "Mas Arga|Yang lolos saringan masuk Daftar Efek Syariah. Indeksnya ISSI, dan 30 yang paling "
                         "likuid jadi JII. Anggap saja espresonya.",
         .Close =
             {
                 "Mas Arga|Satu pesanku: harga bisa jatuh dalam semalam. Pakai uang yang memang belum dibutuhkan, dan "
                 "pikirnya jangka panjang.",
                 "Mas Arga|Kalau mau yang nggak bikin jantung berdebar, temui Bu Ratna di Pusat Kota. Cari saja yang "
                 "sedang merajut.",
             }},
        {.Id = "invest.sukuk",
         .Giver = Ratna,
         .Card = "sukuk",
         .Title = "Rajutan Sukuk",
         .Theme = "Sukuk",
         .Meet =
             {
                 "Bu Ratna|Dari Arga, ya? Anak itu senangnya yang naik-turun. Ibu sudah cukup naik-turun tangga "
                 "sekolah. Ibu pilih sukuk.",
                 "Dovi|Sukuk itu semacam obligasi, Bu?",
                 "Bu Ratna|Mirip, tetapi dasarnya aset dan akad syariah, bukan utang berbunga. Ayo, ulangan mendadak: "
                 "bedakan Sukuk Ritel dan Sukuk Tabungan.",
             },
         .Board = SukukBoard(),
         .BoardOutcome = "Bu Ratna|Seratus! Dulu, tiap gajian, sebagian Ibu belikan sukuk negara. Pelan, memang. Tapi "
                         "tiap bulan hadir, tidak pernah bolos.",
         .Close =
             {
                 "Bu Ratna|Risikonya rendah sampai menengah, cocok bagi yang ingin tenang. Tetap baca ketentuan dan "
                 "tenornya, ya. Itu PR-mu.",
                 "Bu Ratna|Kalau ingin mulai dari kecil dan dikelola ahlinya, carilah Dewi di kampus.",
             }},
        {.Id = "invest.reksadana",
         .Giver = Dewi,
         .Card = "reksadana",
         .Title = "Kuis Reksa Dana",
         .Theme = "Reksa Dana Syariah",
         .Meet =
             {
                 "Dewi|Kuis kilat! Bisa nggak orang berinvestasi tanpa paham saham? Waktumu tiga detik!",
                 "Dovi|Eh... bisa? Kalau ada yang bantu mengurus?",
                 "Dewi|Ting-tong, benar! Namanya reksa dana: uangnya dikumpulkan, lalu dikelola manajer investasi. "
                 "Babak dua: cocokkan tujuan dengan jenisnya!",
             },
         .Board = FundsBoard(),
         .BoardOutcome = "Dewi|Nilai sempurna, hadiahnya kopi gratis! Info bonus: hasil reksa dana kelihatan dari "
                         "naiknya NAB, nilai aktiva bersih per unit.",
         .Close =
             {
                 "Dewi|Pesan sponsor: belinya lewat penjual yang berizin OJK, dan pilih produk yang punya Dewan "
                 "Pengawas Syariah.",
                 "Dewi|Babak berikutnya di Jalan Pasar! Pak Harun lagi cari anak muda yang mau belajar soal emas.",
             }},
        {.Id = "invest.emas",
         .Giver = Harun,
         .Card = "emas",
         .Title = "Timbangan Pak Harun",
         .Theme = "Emas Syariah",
         .Meet =
             {
                 "Pak Harun|Emas itu investasi paling sepuh, Nak. Sebelum ada aplikasi, sebelum ada bank, dia sudah "
                 "berkilau.",
                 "Dovi|Berarti tinggal beli, simpan, beres, Pak?",
                 "Pak Harun|Eit. Cara belinya harus benar. Emasnya boleh murni, akadnya belum tentu. Coba kamu timbang "
                 "transaksi-transaksi ini.",
             },
         .Board = GoldBoard(),
         .BoardOutcome = "Pak Harun|Pas, tidak meleset segram pun. Emas yang dibeli dengan cara yang benar itu bikin "
                         "tidur nyenyak.",
         .Close =
             {
                 "Pak Harun|Ingat, harga emas bisa turun, dan ada selisih antara harga beli dan jual. Simpanlah untuk "
                 "jangka menengah sampai panjang.",
                 "Pak Harun|Di Taman Cempaka ada Nadia, yang suka bicara sendiri di depan kamera. Dia paham investasi "
                 "yang diperdagangkan di bursa.",
             }},
        {.Id = "invest.etf",
         .Giver = Nadia,
         .Card = "etf",
         .Title = "Playlist Investasi",
         .Theme = "ETF Syariah",
         .Meet =
             {
                 "Kak Nadia|Oke, gaes, bayangin playlist. Sekali klik, dapat banyak lagu. ETF tuh gitu: satu "
                 "keranjang, isinya banyak saham.",
                 "Dovi|Terus bedanya sama reksa dana dan saham biasa apa, Kak?",
                 "Kak Nadia|Ih, pertanyaannya konten banget! Kita bikin video kuis, ya. Kamu yang jawab. Tiga, dua, "
                 "satu!",
             },
         .Board = EtfBoard(),
         .BoardOutcome =
             "Kak Nadia|Dan... bungkus! Sekali rekam langsung jadi. Selamat, kamu resmi jadi bintang tamu dadakan.",
         .Close =
             {
                 "Kak Nadia|Yang ini jangan di-skip: isinya saham, jadi risikonya menengah sampai tinggi. Cek indeks "
                 "acuannya, cek juga biayanya.",
                 "Kak Nadia|Episode berikutnya, investasi yang langsung sampai ke usaha kecil. Mampir ke Bu Laras di "
                 "Jalan Pasar, gaes!",
             }},
        {.Id = "invest.p2p",
         .Giver = Laras,
         .Card = "p2p",
         .Title = "Keripik Urunan Warga",
         .Theme = "P2P / Crowdfunding Syariah",
         .Meet =
             {
                 "Bu Laras|Wajan-wajan baru ini hasil urunan banyak orang, Mas, lewat crowdfunding syariah. Tiap "
                 "keripik laku, mereka dapat bagi hasil.",
                 "Dovi|Mereka kan belum tentu kenal Ibu. Dari mana tahu kalau aman?",
                 "Bu Laras|Nah, ada urutannya, kayak menggoreng. Jangan pisangnya masuk sebelum minyaknya panas. Coba "
                 "Mas urutkan.",
             },
         .Board = CrowdfundingBoard(),
         .BoardOutcome =
             "Bu Laras|Renyah! Kalau urutannya begitu, yang memodali tenang, saya yang menggoreng juga tenang.",
         .Close =
             {
                 "Bu Laras|Tapi usaha bisa rugi atau telat bayar, dan dananya terkunci sampai tempo. Jangan taruh "
                 "semua pisang di satu wajan.",
                 "Bu Laras|Habis ini temui Pak Darto di Pusat Kota. Beliau punya cerita soal investasi yang bisa "
                 "ditinggali.",
             }},
        {.Id = "invest.properti",
         .Giver = Darto,
         .Card = "properti",
         .Title = "Kontrakan Pak Darto",
         .Theme = "Properti Syariah",
         .Meet =
             {
                 "Pak Darto|Kontrakan itu saya beli lewat pembiayaan syariah. Cicilannya tetap, tidak ada bunga "
                 "berbunga. Yang beranak cuma kucing penyewa.",
                 "Dovi|Akadnya apa, Pak? Atau cuma ada satu macam?",
                 "Pak Darto|Ada beberapa, dan jangan sampai tertukar. Coba cocokkan ciri-cirinya, sementara saya "
                 "menghitung genteng.",
             },
         .Board = PropertyBoard(),
         .BoardOutcome =
             "Pak Darto|Betul semua. Dari rumah itu saya dapat uang sewa, dan nilai tanahnya naik pelan-pelan.",
         .Close =
             {
                 "Pak Darto|Tapi rumah tidak bisa dijual secepat gorengan, dan minta dirawat terus. Hitung dulu, baru "
                 "beli.",
                 "Pak Darto|Kalau cari yang risikonya rendah, tanya Mbak Sinta dari bank syariah soal deposito. "
                 "Deposito tidak pernah bocor.",
             }},
        {.Id = "invest.deposito",
         .Giver = Sinta,
         .Card = "deposito",
         .Title = "Istirahat Siang Teller",
         .Theme = "Deposito Syariah",
         .Meet =
             {
                 "Mbak Sinta|Dari pagi sudah belasan nasabah tanya, bunga depositonya berapa. Padahal di tempat kami "
                 "adanya nisbah bagi hasil.",
                 "Dovi|Bedanya bukan cuma nama, kan, Mbak?",
                 "Mbak Sinta|Bukan, dong. Sambil saya habiskan bekal, coba tebak: mana yang syariah, mana yang "
                 "konvensional.",
             },
         .Board = DepositBoard(),
         .BoardOutcome = "Mbak Sinta|Tepat. Risikonya rendah, tapi uangnya terkunci sampai jatuh tempo. Tidak bisa "
                         "dicomot sewaktu-waktu kayak kerupuk saya ini.",
         .Close =
             {
                 "Mbak Sinta|Jadi cocoknya untuk uang yang belum akan dipakai dalam waktu dekat. Ada lagi yang bisa "
                 "dibantu? Eh, maaf, kebiasaan.",
                 "Mbak Sinta|Coba temui Om Hendra di Jalan Pasar. Beliau suka cerita soal gedung yang pemiliknya "
                 "ribuan orang.",
             }},
        {.Id = "invest.dire",
         .Giver = Hendra,
         .Card = "dire",
         .Title = "Gedung Milik Bersama",
         .Theme = "DIRE Syariah",
         .Meet =
             {
                 "Om Hendra|Lihat gedung kantor di ujung jalan itu, anak muda? Pemiliknya ribuan orang, lewat DIRE "
                 "syariah. Dana Investasi Real Estat.",
                 "Dovi|Ribuan? Terus bagi-baginya gimana, Om? Satu orang satu ubin?",
                 "Om Hendra|Hahaha! Yang dibagi itu sewanya, bukan ubinnya. Coba kamu urutkan alurnya.",
             },
         .Board = DireBoard(),
         .BoardOutcome = "Om Hendra|Mantap! Jadi kalau gedungnya penuh penyewa, para pemegang unit ikut tersenyum.",
         .Close =
             {
                 "Om Hendra|Sebaliknya, kalau penyewanya pergi, pendapatannya ikut turun. Kenali dulu propertinya, "
                 "jangan cuma lihat lobinya.",
                 "Om Hendra|Tinggal satu, dan ini lantai paling atas: efek beragun aset. Itu bidangnya Pak Yusuf di "
                 "kampus.",
             }},
        {.Id = "invest.eba",
         .Giver = Yusuf,
         .Card = "eba",
         .Title = "Kuliah Semester Akhir",
         .Theme = "EBA Syariah",
         .Meet =
             {
                 "Pak Yusuf|EBA: Efek Beragun Aset. Biasanya pada kalimat ini separuh kelas saya mulai menatap "
                 "jendela.",
                 "Dovi|Saya masih menatap Bapak, kok. Intinya apa, Pak?",
                 "Pak Yusuf|Intinya arus kas dari aset dasar. Ikuti saja ke mana uangnya mengalir. Silakan Saudara "
                 "urutkan.",
             },
         .Board = EbaBoard(),
         .BoardOutcome =
             "Pak Yusuf|Lulus. Dengan ini Saudara telah menamatkan sepuluh jenis investasi syariah. Toganya menyusul.",
         .Close =
             {
                 "Pak Yusuf|Strukturnya rumit, jadi pelajari sesudah dasarnya kuat. Investasi terbaik adalah yang "
                 "Saudara pahami.",
                 "Pak Yusuf|Semua catatan Saudara tersimpan di aplikasi Investasi di HP. Bukalah sesekali. Kuliah "
                 "selesai.",
             }},
    };
}

} // namespace Dovi::Adventure::SideQuestContent
