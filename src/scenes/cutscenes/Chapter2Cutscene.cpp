/*
 * Opens chapter 2 with a quiet morning at the boarding house, then shows its title and goes on to
 * the chapter's scene. It follows the ending of chapter 1, which names it as the next scene.
 */
#include "framework/core/SceneNames.h"
#include "scenes/cutscenes/Cutscenes.h"

namespace Dovi::Authored {

void BuildChapter2Cutscene() {
    // The first two shots are this morning. The last two go back to the night before, which the
    // player can tell from the words after Dimas's name, so those words have to stay with them.
    const UI::CutsceneScene morning{{
        Shot("Story/kos_halaman", "",
             "Pagi di kos berjalan seperti biasa. Jemuran penuh, motor dipanaskan. Hanya satu pintu yang belum juga "
             "terbuka."),
        Shot("Story/kos_kamar", "Dovi (Batin)",
             "Biasanya Dimas paling dulu antre kamar mandi. Semalaman kudengar dia mondar-mandir. Ada apa, ya?"),
        Shot("Cutscenes/Dimas", "Dimas (tadi malam)",
             "Uang kuliah, uang makan... kenapa datangnya barengan, sih? Minta ke rumah lagi, aku nggak tega."),
        Shot("Cutscenes/LoanOffer", "Dimas (tadi malam)",
             "Katanya langsung cair, nggak pakai ribet. Tinggal pencet satu tombol, beres semua... kan?"),
    }};
    const UI::CutsceneScene title{.IntroText = "<color=#FCE07A>BAB 2  ·  JEBAKAN RIBA</color>\n"
                                               "Dovi mengetuk pintu. Bukan untuk memutuskan,\n"
                                               "tapi untuk mendengar dan membaca angkanya bersama."};
    AddCutscenePlayer({.Scenes = {morning, title}, .NextSceneName = Core::SceneNames::SceneFor(2)});
}

} // namespace Dovi::Authored
