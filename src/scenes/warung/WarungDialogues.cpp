/*
 * Builds the warung's conversations as data. Say and Ask make single lines, and MakeDialogue joins
 * them into a dialogue in which choices and jumps name the index of the line to go on with. Meal
 * gathers the branching dialogues and the short ones into the story that the scene completes,
 * while NayaScript is plain text for a script runner. Adding, removing or moving a line shifts the
 * indices after it, so the constants that name targets have to move along.
 */
#include "scenes/warung/WarungDialogues.h"

#include "base/NumberFormat.h"
#include "scenes/cast/Cast.h"

namespace Dovi::Authored::WarungDialogues {
namespace {

using namespace Dialogue;

// The line points to the character that Cast holds instead of copying it. A next of -1 names no
// target; lines that simply run on to the one below are written that way.
DialogueLine Say(Person person, std::string text, int next = -1) {
    CharacterData& speaker = Cast::Get(person);
    return {
        .SpeakerName = speaker.CharacterName, .SpeakerData = &speaker, .Text = std::move(text), .NextLineIndex = next};
}

// The line's own next stays -1, because each choice brings its own target.
DialogueLine Ask(Person person, std::string text, std::vector<DialogueChoice> choices) {
    DialogueLine line = Say(person, std::move(text));
    line.Choices = std::move(choices);
    return line;
}

DialogueRef Order() {
    constexpr int Served = 2;
    // Label and charge come from the same number, so they cannot differ. The event id starts with
    // the trigger's own prefix, and the id after it tells the dishes apart.
    const auto dish = [](const std::string& name, const char* id, int price) -> DialogueChoice {
        return {.ChoiceText = name + " • " + Rupiah(price),
                .NextLineIndex = Served,
                .MoneyCost = price,
                .EventId = World::RestaurantStoryTrigger::OrderEventPrefix + std::string(id)};
    };
    return MakeDialogue({
        Say(Person::BuSiti, "Monggo, Nak. Wajah baru, ya? Dari jalannya saja sudah kelihatan lapar."),
        Ask(Person::BuSiti, "Mau makan apa? Bayar di depan, biar makannya tenang.",
            {dish("Nasi telur", "telur", 12'000), dish("Bakso", "bakso", 15'000),
             dish("Ayam geprek", "geprek", 18'000)}),
        Say(Person::BuSiti, "Siap. Duduk di meja dekat jendela, ya, anginnya enak. Nanti Ibu antar."),
    });
}

DialogueRef Conflict() {
    // The lines that answers lead to.
    enum Line { Quick = 5, Refuse, Count, Shortfall, Collect = 10, Skimp, Closing };
    return MakeDialogue({
        Say(Person::Dovi, "Suapan terakhir baru saja turun ketika seseorang masuk sambil melambaikan ponsel."),
        Say(Person::Raka, "Bu Siti! Katanya kulkasnya mati? Ini ada pinjaman, cair hari ini. Tinggal tanda tangan!"),
        Say(Person::BuSiti, "Pinjam sejuta, kembalinya sejuta tiga ratus. Berat, Ka. Tapi tanpa kulkas, ayam Ibu "
                            "bisa basi semua."),
        Say(Person::Raka, "Makanya jangan kelamaan mikir. Eh, kamu yang bawa buku! Bantu yakinkan Bu Siti, dong."),
        Ask(Person::Dovi, "Dua-duanya menatapku. Apa yang sebaiknya kukatakan?",
            {{.ChoiceText = "Ambil saja, Bu. Yang penting warung tetap buka.",
              .NextLineIndex = Quick,
              .AffinityChange = -5,
              .FinancialLogicChange = 18,
              .OutcomeText = "Warung jalan, tapi utangnya berbunga."},
             {.ChoiceText = "Tolak saja, Bu. Soal kulkas, pasrah dulu.",
              .NextLineIndex = Refuse,
              .AffinityChange = 5,
              .ShariaComplianceChange = 18,
              .OutcomeText = "Riba terhindar, tapi masalahnya belum selesai."},
             {.ChoiceText = "Jangan yang berbunga. Kita hitung dulu ongkos servisnya.",
              .NextLineIndex = Count,
              .AffinityChange = 15,
              .BalanceCorrection = 10,
              .OutcomeText = "Kebutuhan dihitung, prinsip dijaga."}}),
        Say(Person::BuSiti, "Buka sih buka, Nak. Tapi untung Ibu habis buat bunganya, dan hati Ibu tidak tenang.",
            Shortfall),
        Say(Person::BuSiti, "Ibu juga takut riba. Tapi pasrah itu sesudah ikhtiar. Besok Ibu jualan apa?", Shortfall),
        Say(Person::BuSiti, "Lho, iya. Kata tukangnya cuma tiga ratus ribu. Kenapa tadi Ibu mau pinjam sejuta?"),
        Say(Person::BuSiti, "Di laci ada dua ratus ribu, kurang seratus buat servis. Bon pelanggan juga belum Ibu "
                            "tagih."),
        Ask(Person::Dovi, "Kurangnya ternyata kecil. Ditutup dari mana?",
            {{.ChoiceText = "Tagih bonnya baik-baik, lalu servis kulkasnya.",
              .NextLineIndex = Collect,
              .AffinityChange = 10,
              .BalanceCorrection = 12,
              .OutcomeText = "Pakai hak sendiri dulu, tanpa utang baru."},
             {.ChoiceText = "Kecilkan porsinya diam-diam seminggu.",
              .NextLineIndex = Skimp,
              .AffinityChange = -10,
              .FinancialLogicChange = 12,
              .OutcomeText = "Kas bertambah, kepercayaan pembeli berkurang."}}),
        Say(Person::BuSiti, "Betul juga. Sungkan menagih malah bikin Ibu hampir berutang. Matur nuwun, Nak.", Closing),
        Say(Person::BuSiti, "Wah, jangan. Pembeli bayar penuh, ya dapatnya penuh. Ibu tagih bon saja."),
        Say(Person::Raka, "Yah, melayang komisiku. Tapi... kok aku nggak kepikiran ngitung dulu, ya?"),
        Say(Person::Dovi, "Catatan hari pertama: keputusan yang baik harus masuk hitungan, dan juga masuk di hati."),
    });
}

} // namespace

DialogueRef Opening() {
    return MakeDialogue({
        Say(Person::Dovi, "Jadi ini Cempaka. Enam jam di kereta, dan perutku sudah protes sejak stasiun kedua."),
        Say(Person::Dovi, "Di saku tinggal Rp15.000. Warung Bu Siti... semoga harganya seramah namanya."),
    });
}

// The prices in the menu text are typed by hand, so a changed price in Order has to be repeated
// here.
World::RestaurantStory Meal() {
    return {
        .OrderDialogue = Order(),
        .ConflictDialogue = Conflict(),
        .AlreadyOrderedDialogue =
            MakeDialogue({Say(Person::BuSiti, "Sabar, Nak, lagi Ibu siapkan. Tunggu di meja dekat jendela, ya.")}),
        .NeedOrderDialogue = MakeDialogue(
            {Say(Person::Dovi, "Mejanya enak, tapi duduk saja tidak bikin kenyang. Pesan dulu di kasir.")}),
        .FinishedDialogue =
            MakeDialogue({Say(Person::BuSiti, "Terima kasih sudah ikut mikir, Nak. Besok mampir lagi, ya.")}),
        .MenuDialogue = MakeDialogue({
            Say(Person::Dovi, "Nasi telur Rp12.000, bakso Rp15.000, soto ayam Rp16.000, geprek Rp18.000."),
            Say(Person::Dovi, "Gepreknya menggoda. Tapi yang menentukan pesanan itu isi saku, bukan bunyi perut."),
        }),
        .DoviData = &Cast::Get(Person::Dovi),
    };
}

// The view stays valid because it refers to a literal. A heading opens a node, a bar parts speaker
// from words, and an arrow names the next node: Sapa runs its two lines and leads to Saran. The
// scene starts the script by the name Sapa, so renaming that node means changing the caller too.
std::string_view NayaScript() {
    return R"(
# Sapa
Naya|Baru turun dari kereta, ya? Aku Naya. Kalau cari makan, kamu sudah di depan pintu yang benar.
Dovi|Aku Dovi. Mahal, nggak?
> Saran

# Saran
Naya|Harganya ditulis semua di papan. Baca dulu, cocokkan dengan uangmu, baru pesan.
Dovi|Baca, cocokkan, pesan. Kucatat.
)";
}

} // namespace Dovi::Authored::WarungDialogues
