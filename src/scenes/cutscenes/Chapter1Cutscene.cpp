/*
 * Plays Dovi's train journey to the city and then the title card of chapter 1, after which the
 * game goes on to that chapter's scene. The text and pictures are put together here, while
 * AddCutscenePlayer builds the screen and its buttons.
 */
#include "framework/core/SceneNames.h"
#include "scenes/cutscenes/Cutscenes.h"

namespace Dovi::Authored {

void BuildChapter1Cutscene() {
    const UI::CutsceneScene journey{{
        Shot("Cutscenes/Train", "",
             "Sejak subuh kereta itu membelah sawah. Di salah satu jendelanya, seorang anak muda sedang menuju kota "
             "yang belum pernah ia lihat."),
        Shot("Cutscenes/Notebook", "Dovi (Batin)",
             "Satu tas, satu buku catatan, dan uang yang harus cukup. Pesan Ibu cuma satu: kalau belum jelas, tanya "
             "dulu. Habis itu, catat."),
        Shot("Story/panel_tiba", "Dovi",
             "Stasiun Cempaka. Akhirnya sampai juga! Mulai hari ini, semua kuurus sendiri."),
        Shot("Story/stasiun_depan", "Dovi (Batin)",
             "Aku harus cari kos sebelum gelap. Tapi perut sudah protes dari tadi... Oke, makan dulu."),
    }};
    // This scene has words but no parts, so it adds nothing to the number of picture slots that
    // AddSlots makes.
    const UI::CutsceneScene title{.IntroText = "<color=#FCE07A>BAB 1  ·  CEMPAKA, MINGGU PERTAMA</color>\n"
                                               "Setiap sudut kota ini punya cerita,\n"
                                               "dan semuanya berawal dari hal yang tak pernah dibuat jelas."};
    // The order of the list puts the journey before the title.
    AddCutscenePlayer({.Scenes = {journey, title}, .NextSceneName = Core::SceneNames::SceneFor(1)});
}

} // namespace Dovi::Authored
