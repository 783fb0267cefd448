/*
 * Supplies the short scenes in which the player meets the residents of the town. It is plain data
 * behind one function: a call builds the whole list, and no state is kept between calls. A scene
 * joins an id, a picture key and a character key with its dialogue, where a line is one string
 * holding the speaker and the spoken text. The narrator opens each scene and sets the place, then
 * the resident speaks, and in a few scenes Dovi answers with a thought.
 */
#include "model/content/StoryTables.h"

namespace Dovi::Adventure::StoryContent {

// The list is returned by value and built anew on each call, strings included, so the caller owns
// its copy and a pointer into one result says nothing about the next. A caller that looks up
// scenes often does better to keep one result. The ids share the prefix "intro:" and none occurs
// twice. Keep both true when adding a scene, since an id is the only thing here that tells one
// entry from another.
std::vector<StoryScene> ResidentIntros() {
    // The first '|' in a line parts speaker from text: "Tara|Tara, bendahara..." is the speaker
    // Tara followed by her words. Neighbouring literals without a comma are joined by the
    // compiler, so the five literals of "intro:tara" make three lines. A long line therefore needs
    // a space before the break, and a comma forgotten after a finished line would silently glue
    // the next speaker onto it. Character is not the speaker's name: it holds one of five keys,
    // such as "naya" for Kirana. Art is either a "cerita_" key or a "kota:" key.
    return {
        {.Id = "intro:kirana",
         .Art = "cerita_kafe",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Di depan Toko Glow, setumpuk kotak skincare berjalan sempoyongan. Di baliknya ternyata ada "
                 "seorang gadis, dan di tangannya, selembar kartu mengilap.",
                 "Kirana|Kak! Kakak yang bawa buku! Lihat, photocard NOVA! Ini biasku! Sumpah, aku harus pamer ke "
                 "seseorang, dan Kakak yang paling dekat.",
                 "Dovi (Batin)|Kartunya kecil sekali. Kotaknya... banyak sekali.",
             }},
        {.Id = "intro:tara",
         .Art = "cerita_kafe",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Di meja kafe, seorang mahasiswi duduk di antara dua benda yang sama-sama menyala: lightstick "
                 "dan kalkulator.",
                 "Tara|Tara, bendahara fanbase NOVA cabang Cempaka. Iya, itu jabatan sungguhan. Ada rapatnya.",
                 "Tara|Tugasku menjaga teman-teman tetap bahagia tanpa dompetnya kosong. Bagian kedua itu yang bikin "
                 "lembur.",
             }},
        {.Id = "intro:bank",
         .Art = "cerita_pusat",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Udaranya sejuk, antreannya tertib. Seorang petugas bank syariah menangkupkan tangan sambil "
                 "tersenyum.",
                 "Petugas Bank Syariah|Assalamualaikum, selamat datang. Mau menabung boleh, mau tanya-tanya dulu juga "
                 "boleh. Tidak ada pertanyaan yang terlalu sepele.",
                 "Dovi (Batin)|Ternyata ada tempat untuk bertanya soal uang tanpa perlu malu.",
             }},
        {.Id = "intro:fadli",
         .Art = "cerita_kampus",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Di depan gedung fakultas, seorang dosen mengetik pesan, menghapusnya, lalu mengetiknya lagi.",
                 "Pak Fadli|Oh, maaf. Saya Fadli, pengajar keuangan. Menerangkan utang piutang kepada sekelas "
                 "mahasiswa itu mudah.",
                 "Pak Fadli|Menagih satu orang sahabat? Nah. Untuk itu saya belum menemukan rujukannya.",
             }},
        {.Id = "intro:bima",
         .Art = "cerita_pasar",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Di antara bungkus-bungkus keripik, sebuah HP berlayar retak bergetar lagi dan lagi. "
                 "Pemiliknya pura-pura tidak dengar.",
                 "Bima|Keripik, Mas? Aku Bima. Oh, itu... biarin aja. Paling salah sambung. Dari kemarin salah sambung "
                 "terus.",
                 "Dovi (Batin)|Dagangannya ringan semua, tapi pundaknya seperti memikul sekarung beras.",
             }},
        {.Id = "intro:arga",
         .Art = "cerita_kafe",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Seorang barista menuang susu tanpa melihat cangkir. Matanya terpaku pada grafik merah-hijau "
                 "di samping mesin kopi.",
                 "Mas Arga|Arga. Pagi meracik kopi, sela-selanya memantau saham. Dua-duanya mirip, lho.",
                 "Mas Arga|Kalau ditangani sambil panik, hasilnya sama-sama pahit.",
             }},
        {.Id = "intro:ratna",
         .Art = "cerita_pusat",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Di tepi air mancur, seorang ibu merajut dengan punggung setegak penggaris. Kota boleh "
                 "terburu-buru; jarumnya tidak.",
                 "Bu Ratna|Duduk yang tegak, Nak. Maaf, kebiasaan. Ibu ini Ratna, pensiunan guru.",
                 "Bu Ratna|Orang sekarang maunya serba cepat. Kalau Ibu, disuruh pilih yang cepat atau yang pasti, Ibu "
                 "pilih yang pasti.",
             }},
        {.Id = "intro:dewi",
         .Art = "cerita_kampus",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Seorang mahasiswi berjinjit menempel poster kuis. Selotipnya digigit, tetapi itu tidak "
                 "menghentikannya bicara.",
                 "Dewi|Pertanyaan pertama: siapa namaku? Dewi! Pertanyaan kedua: ini poster apa? Klub investasi "
                 "kampus!",
                 "Dewi|Kami bantu teman-teman mulai dari yang kecil. Nggak perlu nunggu kaya dulu buat belajar.",
             }},
        {.Id = "intro:harun",
         .Art = "cerita_pasar",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Di tengah riuh pasar, seorang bapak menahan napas. Sebentuk cincin sedang berayun di "
                 "timbangan kuningannya.",
                 "Pak Harun|Sst. Tunggu jarumnya diam... nah. Saya Harun. Timbangan ini dari bapak saya, dan bapak "
                 "saya dari bapaknya.",
                 "Pak Harun|Tiga turunan berdagang emas, Nak. Yang kami wariskan bukan cuma tokonya, tapi telitinya.",
             }},
        {.Id = "intro:nadia",
         .Art = "cerita_taman",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Di bawah pohon taman, seseorang tersenyum lebar kepada sebuah tripod. Sudah kelima kalinya.",
                 "Kak Nadia|Halo, gaes, balik lagi sama Nadia! Hari ini kita bahas duit anak muda yang suka hilang "
                 "tanpa pamit... eh, kamu masuk frame!",
                 "Kak Nadia|Nggak apa-apa, sini aja. Mukamu pas banget, muka orang yang lagi mikirin uang.",
             }},
        {.Id = "intro:laras",
         .Art = "cerita_pasar",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Wangi keripik pisang sudah tercium sebelum lapaknya kelihatan. Di sana, wajan-wajan baru "
                 "berkilat.",
                 "Bu Laras|Cicip dulu, Mas, kenalan belakangan. Saya Laras. Kriuk, to?",
                 "Bu Laras|Usaha ini modalnya urunan warga, lewat crowdfunding syariah. Jadi kalau gosong, saya "
                 "sungkannya sama orang sekampung.",
             }},
        {.Id = "intro:darto",
         .Art = "cerita_pusat",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Seorang bapak menjejer tagihan di bangku, lalu menindihnya satu-satu dengan kerikil.",
                 "Pak Darto|Air, listrik, tukang ledeng. Orang kira juragan kontrakan kerjanya cuma kipas-kipas. Saya "
                 "Darto.",
                 "Pak Darto|Tapi saya tidak mengeluh. Rumahnya saya beli lewat pembiayaan syariah, dan hitungannya "
                 "terang dari awal.",
             }},
        {.Id = "intro:sinta",
         .Art = "cerita_pusat",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Jam istirahat. Seorang teller membuka kotak bekalnya dengan khidmat, seperti membuka "
                 "brankas.",
                 "Mbak Sinta|Saya Sinta. Sebelum Mas bertanya: bukan, saya tidak tahu bunganya berapa.",
                 "Mbak Sinta|Maaf, refleks. Tiap hari ditanya suku bunga, padahal saya kerja di bank syariah.",
             }},
        {.Id = "intro:hendra",
         .Art = "cerita_pasar",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Seorang pria berkemeja licin menengadah ke sebuah gedung, bangga seperti menonton anaknya "
                 "wisuda.",
                 "Om Hendra|Hendra, pengelola properti. Panggil Om saja. Kamu kira gedung sebesar itu pasti punya satu "
                 "orang kaya?",
                 "Om Hendra|Belum tentu, anak muda! Satu gedung, pemiliknya bisa ribuan.",
             }},
        {.Id = "intro:yusuf",
         .Art = "cerita_kampus",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Seorang dosen melintasi halaman kampus dengan buku setebal batu bata. Para mahasiswa menepi "
                 "dengan hormat, dan sedikit gentar.",
                 "Pak Yusuf|Yusuf, pengampu Pasar Modal Syariah. Mata kuliah saya untuk semester akhir.",
                 "Pak Yusuf|Saudara tampaknya bukan mahasiswa saya. Tapi Saudara membawa buku catatan, dan itu sudah "
                 "lebih dari kebanyakan mereka.",
             }},
        {.Id = "intro:ningsih",
         .Art = "kota:J3P_Puskesmas",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Puskesmas berbau minyak kayu putih. Seorang perawat melepas manset tensi sambil menggeleng "
                 "pelan.",
                 "Bu Ningsih|Saya Ningsih. Tahu apa yang sering bikin tensi pasien naik, Mas? Memikirkan biaya.",
                 "Bu Ningsih|Banyak yang jatuh sakit karena cemas soal ongkos yang sebenarnya bisa disiapkan dari jauh "
                 "hari.",
             }},
        {.Id = "intro:fira",
         .Art = "kota:J4F_FFC",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Minyak mendesis, nomor pesanan dipanggil. Di balik kasir FFC, seorang pegawai sudah hafal "
                 "wajah-wajah tanggal tua.",
                 "Mbak Fira|Selamat datang di FFC, saya Fira! Di sini banyak yang bayarnya pakai jurus \"dipikir "
                 "nanti\", Kak.",
                 "Mbak Fira|Ayamnya habis dalam sekejap. Tagihannya tetap datang akhir bulan, lengkap sama tulangnya.",
             }},
        {.Id = "intro:bayu",
         .Art = "kota:J3S_KafeSenja",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Kafe Senja penuh sampai ke kursi pojok. Anehnya, pemiliknya menatap laci kas seperti menatap "
                 "sumur kering.",
                 "Mas Bayu|Bayu, yang punya tempat ini. Kafenya ramai, lacinya sepi. Ajaib, kan?",
                 "Mas Bayu|Kayaknya gara-gara uang kafe sama uang rumah kuaduk jadi satu. Kalau kopi susu sih enak. "
                 "Kalau uang, pusing.",
             }},
        {.Id = "intro:wulan",
         .Art = "kota:K1L_Lobi",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Di lobi fakultas, seorang staf tata usaha menjawab tiga mahasiswa sekaligus tanpa berhenti "
                 "mengecap surat.",
                 "Mbak Wulan|Cari apa, Mas? Kelas, ruang dosen, toilet, semua pintunya dari lobi ini. Kalau masih "
                 "nyasar, balik ke sini, cari Wulan.",
             }},
        {.Id = "intro:reza",
         .Art = "kota:K1K_Kelas",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Kelas sudah bubar. Tinggal satu mahasiswa, berlomba menyalin rumus sebelum papan tulisnya "
                 "dihapus.",
                 "Reza|Jangan dihapus dulu! Oh, kirain petugas. Aku Reza. Pahamnya belakangan, yang penting tersalin.",
             }},
        {.Id = "intro:hana",
         .Art = "kota:K1D_RuangDosen",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Di balik dua menara kertas ujian, sebatang pulpen merah bergerak tanpa ampun.",
                 "Bu Hana|Saya Bu Hana. Kalau mau bertanya soal muamalah, silakan duduk. Kalau soal bocoran ujian, "
                 "pintunya di belakangmu.",
             }},
        {.Id = "intro:karjo",
         .Art = "kota:K1T_Toilet",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Lantai toilet kampus mengilap seperti kaca. Seorang bapak bertumpu pada gagang pel, "
                 "mengagumi karyanya.",
                 "Pak Karjo|Awas, Mas, masih basah! Saya Karjo. Di sini yang calon sarjana dan yang sudah profesor, "
                 "terpelesetnya sama saja.",
             }},
        {.Id = "intro:satrio",
         .Art = "kota:J4B_BankSyariah",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Pintu bank terbuka sebelum sempat kausentuh. Seorang satpam berdiri tegap di baliknya.",
                 "Pak Satrio|Selamat datang! Satrio, keamanan. Mesin nomor antrean di sebelah sana. Tombolnya cukup "
                 "ditekan sekali, tidak usah dendam.",
             }},
        {.Id = "intro:doni",
         .Art = "kota:J2M_Minimarket",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Bel pintu berdenting. Minimarket ini tak pernah tidur, dan kasirnya kelihatannya juga.",
                 "Mas Doni|Selamat pagi... atau malam, ya? Pokoknya selamat datang di Minimarket 24. Saya Doni. Kalau "
                 "butuh apa-apa, bangunkan saja.",
             }},
        {.Id = "intro:vina",
         .Art = "kota:J2L_GGLearning",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Papan tulis GG Learning Center penuh pecahan. Seorang tutor sedang memotong martabak "
                 "khayalan menjadi delapan.",
                 "Kak Vina|Hai, aku Vina, tutor matematika. Heran, ya. Disuruh cari x pada menyerah, giliran hitung "
                 "diskon cepat semua.",
             }},
        {.Id = "intro:markus",
         .Art = "kota:J2G_Gereja",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Cahaya jatuh berwarna-warni dari jendela gereja. Seorang bapak sedang meluruskan bangku, "
                 "sederet demi sederet.",
                 "Pak Markus|Tetangga baru, ya? Mari, mari. Saya Markus, koster di sini. Kalau kepanasan di jalan, "
                 "mampir saja. Bangkunya banyak.",
             }},
        {.Id = "intro:sasa",
         .Art = "kota:J3G_Glow",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Di Toko Glow, botol-botol serum berbaris serapi peserta upacara. Seorang pramuniaga memutar "
                 "label terakhir agar menghadap depan.",
                 "Kak Sasa|Halo, Kak, aku Sasa! Cari yang mencerahkan wajah? Kalau yang mencerahkan masa depan, "
                 "stoknya lagi kosong.",
             }},
        {.Id = "intro:tini",
         .Art = "kota:J2K_KamarDovi",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Sebuah ranjang, sebuah meja, jendela yang menghadap pasar. Bu Tini, sepupu Bu Siti, "
                 "menunjukkan kamar itu sambil menggemerincingkan kunci.",
                 "Bu Tini|Ini kamarnya. Kecil, tapi bersih. Saya memang tidak seramah Mbakyu Siti, tapi urusan "
                 "catatan, saya lebih rapi.",
             }},
        {.Id = "intro:yanto",
         .Art = "cerita_pasar",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Jeruk dan salak menggunung di sebuah lapak. Semuanya ada di sana, kecuali satu hal: papan "
                 "harga.",
                 "Pak Yanto|Mari, Mas, dipilih! Jeruk Pak Yanto, manis sampai ke biji! Harganya? Ah, gampang itu. "
                 "Pilih saja dulu.",
             }},
        {.Id = "intro:mira",
         .Art = "cerita_pasar",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Seorang perempuan berdiri di tengah jalan. Tangan kirinya menenteng jeruk, tangan kanannya "
                 "meremas nota.",
                 "Mbak Mira|Mas! Iya, kamu! Kamu kelihatannya jujur. Sini, jadi saksiku, sebelum jeruk ini kulempar "
                 "satu-satu.",
             }},
        {.Id = "intro:wati",
         .Art = "cerita_pasar",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Tak jauh dari lapak keripik, seorang ibu mendekap dompetnya erat-erat. Mukanya merah, "
                 "separuh marah, separuh malu.",
                 "Bu Wati|Mas Dovi, ya? Yang suka bantu-bantu itu? Tolong saya, Mas. Masa utang yang sudah saya bayar "
                 "ditagih lagi!",
             }},
        {.Id = "intro:salamah",
         .Art = "cerita_taman",
         .Character = "bu_siti",
         .Lines =
             {
                 "Narator|Srek, srek. Seorang nenek menyapu guguran bunga cempaka, dengan irama yang lebih tua "
                 "daripada bangku-bangku taman.",
                 "Bu Salamah|Duduk saja, Cu, tidak usah izin. Taman ini buat siapa saja yang capek. Kakinya angkat "
                 "sedikit, Mbah mau lewat.",
             }},
        {.Id = "intro:gunawan",
         .Art = "cerita_taman",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Tok, tok, tok. Seorang pria memancang papan di rumput taman. Tulisannya merah: TANAH "
                 "SENGKETA.",
                 "Pak Gunawan|Mulai hari ini taman ditutup! Saya Gunawan, ahli waris tanah ini. Mohon semuanya maklum.",
                 "Dovi (Batin)|Warga cuma saling pandang. Tak ada yang langsung percaya. Sepertinya dia sendiri pun "
                 "belum.",
             }},
        {.Id = "intro:mahfud",
         .Art = "kota:J4M_Masjid",
         .Character = "pak_ustad",
         .Lines =
             {
                 "Narator|Serambi Masjid Al-Amanah teduh dan dingin di telapak kaki. Seorang bapak sepuh menutup buku "
                 "besarnya dengan hati-hati.",
                 "Pak Mahfud|Assalamualaikum, Ananda. Saya Mahfud, pengurus masjid sekaligus nazhir wakaf. Duduklah "
                 "dahulu. Urusan yang baik tidak akan lari.",
             }},
        {.Id = "intro:joko",
         .Art = "cerita_pusat",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Di depan Idmaret, seorang bapak berdiri tak bergeser. Di tangan kanannya selembar struk. Di "
                 "tangan kirinya, sebutir permen.",
                 "Pak Joko|Dik, saya mau tanya. Kalau besok saya belanja di sini dan bayarnya pakai permen ini, "
                 "kira-kira diterima tidak?",
             }},
        {.Id = "intro:rini",
         .Art = "kota:J4I_Idmaret",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Pintu kaca bergeser. Sapaan sang kasir meluncur bahkan sebelum ia sempat mengangkat kepala.",
                 "Mbak Rini|Selamat datang di Idmaret, selamat berbelanja! Dengan Rini, ada kartu anggotanya? Pulsanya "
                 "sekalian? Eh, Kakak belum ambil apa-apa, ya.",
             }},
        {.Id = "intro:salsa",
         .Art = "cerita_kampus",
         .Character = "naya",
         .Lines =
             {
                 "Narator|Seorang mahasiswi memeluk kardus mi instan. Dari celahnya, nota-nota menyembul seperti ingin "
                 "kabur.",
                 "Salsa|Jangan disenggol, tolong! Aku Salsa, bendahara himpunan. Ini urutannya udah... oke, belum ada "
                 "urutannya.",
             }},
        {.Id = "intro:ilham",
         .Art = "cerita_kampus",
         .Character = "raka",
         .Lines =
             {
                 "Narator|Mahasiswa berkerumun di depan mading. Satu suara terdengar paling lantang, seperti membawa "
                 "pengeras sendiri.",
                 "Ilham|Tiga minggu, kawan-kawan! Tiga minggu iuran kita tak ada kabarnya! Kamu, Bung, yang baru "
                 "datang. Kamu peduli keadilan, kan?",
             }},
        {.Id = "intro:gilang",
         .Art = "cerita_kafe",
         .Character = "dimas",
         .Lines =
             {
                 "Narator|Kafe Senja tutup. Di trotoarnya, seorang barista yang masih bercelemek menghitung koin. "
                 "Diulang pun jumlahnya tetap.",
                 "Gilang|Kafenya tutup, Mas. Aku Gilang, baristanya. Bukan, bukan lagi ngamen. Cuma lagi ngecek, ini "
                 "cukup buat makan atau nggak.",
             }},
    };
}

} // namespace Dovi::Adventure::StoryContent
