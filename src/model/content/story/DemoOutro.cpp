/*
 * Produces the closing scene of the demo and adapts it to the player's result. DemoOutro() holds
 * the fixed scene, and DemoOutroFor() copies it and slips in up to two lines, one for the warung
 * offer and one for remaining debt.
 */
#include "base/NumberFormat.h"
#include "model/content/DemoStage.h"
#include "model/content/InvestmentContent.h"
#include "model/content/Lists.h"
#include "model/content/StoryContent.h"

#include <fmt/core.h>

namespace Dovi::Adventure::StoryContent {
namespace {

// Indexed by offer tier: 0 is signed, 1 undecided, 2 refused, the order OfferAftermaths() also
// uses. The two hundred thousand in entry 0 is one day's 10% on the two million loan.
constexpr std::array<const char*, 3> DemoOutroByOffer = {
    "Narator|Di warung, Bu Siti menghitung ulang isi lacinya. Dua ratus ribu untuk bunga hari ini. Besok, dua ratus "
    "ribu lagi.",
    "Narator|Di laci kasir warung, map plastik biru itu masih menunggu. Raka berjanji datang lagi sore ini.",
    "Narator|Di warung, Bu Siti menempel secarik kertas di dekat kasir: \"Belum dibaca, tidak ditandatangani.\"",
};

} // namespace

// Built once and shared, so it must stay free of anything that depends on the player.
const StoryScene& DemoOutro() {
    static const StoryScene outro = {
        .Id = DemoStage::SceneId,
        .Art = "kota:J2K_KamarDovi",
        .Character = "dimas",
        .Lines = {
            "Narator|Pagi kedua. Kamar yang kemarin asing kini berbau kopi, dan dari balik jendela pasar mulai "
            "bersuara.",
            "Dovi (Batin)|Baru sehari, sudah tiga pelajaran. Baca sebelum tanda tangan. Catat tiap kesepakatan. Tanya "
            "sebelum membayar.",
            "Narator|Di luar, Cempaka menggeliat. Ada Dimas dengan tawaran pinjamannya, Kirana dengan kantong-kantong "
            "konsernya, dan warga lain dengan kusutnya masing-masing.",
            "Narator|Untuk sekarang, langkah Dovi berhenti di ambang pintu ini. Demo selesai. Ceritanya berlanjut di "
            "Bab 2: Jebakan Riba.",
        }};
    return outro;
}

// Works on its own copy, leaving the shared scene untouched for later calls.
StoryScene DemoOutroFor(int offerTier, int debt) {
    StoryScene scene = DemoOutro();
    // Inserts before the last line, so the farewell stays at the end. It needs a non-empty Lines,
    // which the fixed scene ensures. The end is looked up afresh on each call, so earlier growth
    // does no harm.
    const auto beforeClosing = [&](std::string line) { scene.Lines.insert(scene.Lines.end() - 1, std::move(line)); };
    // Guards the lookup below, as operator[] on std::array does no range check; a tier without an
    // entry adds no line.
    if (Lists::HasIndex(DemoOutroByOffer, offerTier))
        beforeClosing(DemoOutroByOffer[offerTier]);
    // Runs second, so the debt line lands after the offer line. With tier 0 and a debt of 50000
    // the scene has six lines; with no debt and no valid tier it keeps its four.
    if (debt > 0)
        beforeClosing(fmt::format("Dovi (Batin)|Dan di HP-ku, notifikasi {} berkedip lagi: utangku sudah {}. Meminjam "
                                  "itu cepat — melunasinya yang tidak.",
                                  InvestmentContent::LoanAppName, Rupiah(debt)));
    return scene;
}

} // namespace Dovi::Adventure::StoryContent
