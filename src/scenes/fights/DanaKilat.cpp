/*
 * Writes out the battle of chapter 2, in which a lender makes three offers and the player answers
 * each. A stage holds an offer and three responses, one of them marked correct, and every response
 * explains itself, so a wrong choice teaches as well. DanaKilat joins the stages with the pictures
 * and the link. The offers form one conversation about the same loan, so neither their order nor
 * their sums can change alone.
 */
#include "scenes/cast/Cast.h"
#include "scenes/fights/Fights.h"
#include "scenes/settings/BuildSettings.h"

namespace Dovi::Authored {
namespace {

using Battle::BattleStage;

// The sums in the offer decide what the answers may say. Three instalments of 80,000 make 240,000,
// while 180,000 is received, so the burden is 60,000, a third of the money in hand. The third
// response compares with the nominal 200,000 instead and gets 40,000, missing the 20,000 held back
// at the start. Change one figure and the offer, the responses and the explanations all have to
// follow.
BattleStage SmallInstalments() {
    return {
        .Skill = "Hitung totalnya",
        .Offer = "\"Pinjam Rp200.000, cair Rp180.000 detik ini juga. Cicilannya cuma Rp80.000, tiga kali. "
                 "Lebih murah dari jajanmu sebulan!\"",
        .Responses = {
            {.Text = "Cek dulu: kalau Rp80.000 masih muat di anggaran bulanan, berarti aman.",
             .Explanation = "Terjebak! Cicilan yang muat belum tentu murah. Tiga kali Rp80.000 itu Rp240.000, padahal "
                            "yang diterima hanya Rp180.000. Nilai totalnya, bukan potongan kecilnya."},
            {.Text = "Bandingkan uang masuk dan keluar: bebannya Rp60.000. Aku tolak.",
             .Correct = true,
             .Explanation = "Tepat! Terima Rp180.000, bayar Rp240.000. Selisih Rp60.000 itu sepertiga dari uang yang "
                            "sampai di tangan. Begitu dijumlahkan, kata \"cuma\" kehilangan tenaganya."},
            {.Text = "Bandingkan pokok dan total cicilan: bebannya Rp40.000. Aku tawar.",
             .Explanation = "Hampir, tapi ada yang lolos: Rp20.000 sudah dipotong di muka. Hitung dari uang yang "
                            "benar-benar diterima, Rp180.000. Beban sebenarnya Rp60.000."},
        }};
}

// The 40,000 called a service fee comes from the first stage: 240,000 in instalments less the
// nominal 200,000. The opening words reply to a player who has just turned down the cost, so this
// stage has to come second. The correct response judges how the addition works, while the other
// two look at its wording or its size.
BattleStage RenamedInterest() {
    return {
        .Skill = "Kenali riba",
        .Offer = "\"Oh, takut bunga? Tenang, bunganya 0%! Yang Rp40.000 itu biaya layanan. Makin lama temponya "
                 "makin besar, tapi kita kan sama-sama rela.\"",
        .Responses = {
            {.Text = "Asal biayanya tertulis jelas dan kami sama-sama rela, berarti bukan riba.",
             .Explanation = "Terjebak! Jelas dan rela memang perlu, tapi belum cukup. Tambahan yang disyaratkan atas "
                            "utang karena waktu tetap riba, sekalipun ditulis terang dan disetujui."},
            {.Text = "Ambil tempo paling pendek dan lunasi cepat, supaya tambahannya kecil.",
             .Explanation = "Terdengar hemat, tapi yang mengecil hanya angkanya. Syaratnya tetap sama: utang "
                            "bertambah karena waktu. Dan sekali telat, rencana lunas cepat itu buyar."},
            {.Text = "Apa pun namanya, utang yang wajib bertambah karena tempo itu riba.",
             .Correct = true,
             .Explanation = "Tepat! Biaya yang membesar mengikuti tempo adalah bunga yang berganti nama. Periksa cara "
                            "kerja akadnya, jangan berhenti di labelnya."},
        }};
}

// The shortfall of 100,000 is given in the explanation of the correct response, and the last
// response borrows exactly that sum. What makes that one wrong is the timing: the debt is certain,
// but the campus aid meant to repay it is not yet approved.
BattleStage Countdown() {
    return {
        .Skill = "Tahan desakan",
        .Offer = "\"Promonya hangus lima menit lagi! Masa Dimas harus merepotkan orang rumah? Cukup foto KTP dan "
                 "izin kontak. Tak ada yang perlu tahu.\"",
        .Responses = {
            {.Text = "Biarkan hangus. Telepon rumah, lalu pakai dana yang sudah pasti.",
             .Correct = true,
             .Explanation = "Tepat! Hitung mundur dan rasa malu dipakai supaya kamu tak sempat berpikir. Kurangnya "
                            "Rp100.000 dan keluarga sudah menyanggupi. Dimas tidak butuh pinjaman ini."},
            {.Text = "Daftar saja untuk mengunci promo. Uangnya tak perlu dicairkan sekarang.",
             .Explanation = "Terjebak! Mendaftar pun ada harganya: foto KTP dan daftar kontak sudah berpindah tangan. "
                            "Data itu bisa dipakai untuk menekan, dan tak bisa ditarik kembali."},
            {.Text = "Pinjam pas Rp100.000 saja, lalu tutup dengan bantuan kampus nanti.",
             .Explanation = "Kelihatannya terukur, tapi bantuan kampus belum disetujui. Tagihannya pasti, uang "
                            "pelunasnya belum. Dari situlah gali lubang tutup lubang bermula."},
        }};
}

} // namespace

// The correct response stands second, third and first in the three stages, so its place in the
// list gives nothing away. Keep it varied when adding a stage.
Battle::BattleEncounterDefinition DanaKilat() {
    return {
        .DoviSprite = Cast::Get(Person::Dovi).Portrait,
        .EnemySprite = Resources::LoadSprite("Encounters/DanaKilat"),
        .ReferenceUrl = Shared<BuildSettings>().References.CreditUrl,
        .Stages = {SmallInstalments(), RenamedInterest(), Countdown()},
    };
}

} // namespace Dovi::Authored
