/*
 * Holds the reference texts for ten kinds of investment and hands them out as one shared,
 * read-only list. Other content refers to a card by its Id, as the lessons do through their Card
 * field, so the Id is a key while the remaining text is there to be read. The list is built once
 * and does not change afterwards.
 */
#include "model/content/StoryContent.h"

namespace Dovi::Adventure::StoryContent {

// Returns a reference to the same vector on each call, so callers pay for no copy and may hold the
// reference until static objects are destroyed at program exit.
const std::vector<InvestmentCard>& Cards() {
    // A function-local static is built on the first call, and the language makes that first build
    // thread-safe. It also avoids relying on the order in which globals in different source files
    // are initialised. Cards stand in the same order as the lessons, with Stars falling from 5 to
    // 2. Stars does not measure risk: saham is "Tinggi" with 5, while deposito is "Rendah" with 3.
    // Risk is free text, with values such as "Rendah–tinggi tergantung jenis", so it suits display
    // and not comparison. Facts such as the 45% and 10% limits also appear on the boards and must
    // agree with them.
    static const std::vector<InvestmentCard> cards = {
        {.Id = "saham",
         .Name = "Saham Syariah",
         .Examples = "Saham yang masuk Daftar Efek Syariah (DES), ISSI, atau JII.",
         .Returns = "Capital gain (kenaikan harga) + dividen.",
         .Risk = "Tinggi",
         .Lesson = "Tidak semua saham lolos seleksi: usahanya harus halal, utang berbunganya paling banyak 45% aset, "
                   "dan pendapatan non-halalnya paling banyak 10%. Harganya bisa naik-turun tajam, jadi pakailah uang "
                   "dingin untuk jangka panjang.",
         .Stars = 5},
        {.Id = "sukuk",
         .Name = "Sukuk",
         .Examples = "Sukuk Ritel (SR), Sukuk Tabungan (ST), sukuk korporasi.",
         .Returns = "Imbal hasil / bagi hasil / sewa (ijarah) sesuai akad.",
         .Risk = "Rendah–menengah",
         .Lesson = "Sukuk berdiri di atas aset dasar, bukan utang berbunga. SR bisa dijual sebelum jatuh tempo. ST "
                   "tidak, tetapi sebagiannya bisa dicairkan lebih awal.",
         .Stars = 5},
        {.Id = "reksadana",
         .Name = "Reksa Dana Syariah",
         .Examples = "Pasar uang, pendapatan tetap, saham, campuran.",
         .Returns = "Kenaikan NAB (Nilai Aktiva Bersih) per unit.",
         .Risk = "Rendah–tinggi tergantung jenis",
         .Lesson = "Uangmu dikelola manajer investasi dan diawasi Dewan Pengawas Syariah. Pilih jenisnya menurut kapan "
                   "uang itu dipakai: pasar uang untuk yang dekat, saham untuk yang masih jauh.",
         .Stars = 5},
        {.Id = "emas",
         .Name = "Emas Syariah",
         .Examples = "Emas fisik / layanan emas syariah.",
         .Returns = "Kenaikan harga emas.",
         .Risk = "Menengah",
         .Lesson =
             "Fatwa DSN-MUI 77/2010 membolehkan jual beli emas tidak tunai selama emas bukan alat tukar resmi. Belilah "
             "di lembaga resmi dan simpan bukti kepemilikannya. Ingat, ada selisih antara harga beli dan harga jual.",
         .Stars = 5},
        {.Id = "etf",
         .Name = "ETF Syariah",
         .Examples = "ETF berbasis indeks syariah.",
         .Returns = "Kenaikan harga + kinerja portofolio acuannya.",
         .Risk = "Menengah–tinggi",
         .Lesson = "Reksa dana yang unitnya diperdagangkan di bursa seperti saham. Sekali beli, kamu memegang "
                   "sekeranjang saham syariah yang mengikuti sebuah indeks.",
         .Stars = 4},
        {.Id = "p2p",
         .Name = "P2P / Crowdfunding Syariah",
         .Examples = "Pendanaan UMKM berbasis syariah.",
         .Returns = "Bagi hasil / margin sesuai akad.",
         .Risk = "Menengah–tinggi",
         .Lesson = "Pilih platform berizin, baca akad dan profil usahanya, lalu sebar danamu ke beberapa UMKM. Usaha "
                   "bisa gagal bayar, dan danamu terkunci sampai temponya tiba.",
         .Stars = 4},
        {.Id = "properti",
         .Name = "Properti Syariah",
         .Examples = "Kepemilikan properti atau investasi real estate syariah.",
         .Returns = "Sewa + apresiasi (kenaikan nilai) aset.",
         .Risk = "Menengah",
         .Lesson = "Pembiayaan rumah syariah memakai akad seperti murabahah atau musyarakah mutanaqisah. Properti lama "
                   "lakunya dan perlu dirawat, jadi hitung dulu sebelum membeli.",
         .Stars = 4},
        {.Id = "deposito",
         .Name = "Deposito Syariah",
         .Examples = "Deposito mudharabah bank syariah.",
         .Returns = "Bagi hasil sesuai nisbah.",
         .Risk = "Rendah",
         .Lesson = "Hasilmu adalah bagian dari pendapatan bank menurut nisbah, bukan bunga tetap, jadi besarnya bisa "
                   "berubah. Simpanannya dijamin LPS sesuai ketentuan.",
         .Stars = 3},
        {.Id = "dire",
         .Name = "DIRE Syariah",
         .Examples = "Dana Investasi Real Estat syariah.",
         .Returns = "Pendapatan properti (sewa) yang dibagikan.",
         .Risk = "Menengah",
         .Lesson = "Kamu membeli unit, lalu dananya dipakai untuk memiliki properti yang menghasilkan. Kalau penyewa "
                   "berkurang atau tarif sewa turun, bagianmu ikut turun.",
         .Stars = 3},
        {.Id = "eba",
         .Name = "EBA Syariah",
         .Examples = "Efek Beragun Aset syariah.",
         .Returns = "Arus kas dari aset dasar (underlying asset).",
         .Risk = "Menengah",
         .Lesson = "Kumpulan aset keuangan, misalnya piutang pembiayaan, dikemas menjadi efek. Strukturnya rumit, jadi "
                   "pelajari sesudah kamu paham yang dasar-dasar.",
         .Stars = 2},
    };
    // Binding the reference is sound because the vector has static storage; a plain local would be
    // gone once the function returned.
    return cards;
}

} // namespace Dovi::Adventure::StoryContent
