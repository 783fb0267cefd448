/*
 * Closes chapter 1 with a look back at the week and leads straight into the cutscene of chapter 2.
 * The last line, about the light in Dimas's window, prepares that cutscene's opening.
 */
#include "framework/core/SceneNames.h"
#include "scenes/cutscenes/Cutscenes.h"

namespace Dovi::Authored {

void BuildChapter1Ending() {
    const UI::CutsceneScene week{{
        Shot("Story/cerita_pasar", "",
             "Seminggu berlalu. Pasar masih seramai dulu, tapi kini harga-harga tertulis di papan, dan tak ada yang "
             "sungkan bertanya."),
        Shot("Story/cerita_taman", "",
             "Taman wakaf tetap jadi tempat semua orang berteduh. Kembalian diserahkan utuh, upah dibayar, dan buku "
             "bon sudah berparaf."),
        Shot("Cutscenes/WarungNight", "Bu Siti",
             "Baru seminggu, Nak Dovi, tapi rasanya sudah seperti orang sini. Besok mampir lagi, ya. Harganya masih "
             "sama, ada di papan!"),
        Shot("Cutscenes/KosNight", "Dovi (Batin)",
             "Jujur itu mulainya dari hal kecil, lalu ditulis. Eh... sudah selarut ini, kenapa jendela kamar Dimas "
             "masih menyala?"),
    }};
    // Unlike the opening cutscenes, this one names a completed chapter, which the player receives
    // together with the next scene. There is no title scene here, because the next cutscene brings
    // its own.
    AddCutscenePlayer(
        {.Scenes = {week}, .NextSceneName = Core::SceneNames::Chapter2Cutscene, .CompletedChapterNumber = 1});
}

} // namespace Dovi::Authored
