/*
 * Defines the arena bosses of chapters 3 to 5. A function for each boss gives its numbers and
 * texts, and Dressed adds what comes from elsewhere: poses cut from a sheet, the shared sounds and
 * the link for the chapter. ArenaBoss picks the pair by chapter number, and StartFight gives the
 * result to the arena.
 */
#include "scenes/fights/Fights.h"
#include "scenes/settings/BuildSettings.h"

namespace Dovi::Authored {
namespace {

using Battle::ActionEncounterDefinition;

// Works on its own copy of the definition and returns it. The chapter must already be set, because
// the link is looked up by it.
ActionEncounterDefinition Dressed(std::string_view sheetPath, ActionEncounterDefinition boss) {
    constexpr Vec2i PoseSize{52, 62};
    const Sprite sheet = Resources::LoadSprite(sheetPath);
    // Reads the top row of the sheet, and the division drops an incomplete last column: a sheet
    // 312 pixels wide gives six poses, and so does one of 330.
    for (int column = 0; column < sheet.Region.Width / PoseSize.x; ++column)
        boss.CombatPoses.push_back(sheet.Cell(PoseSize, column, 0));
    boss.BossSprite = sheet.Cell(PoseSize, 0, 0);
    boss.SwingSound = "Audio/Arena/Swing";
    boss.HitSound = "Audio/Arena/Hit";
    boss.DodgeSound = "Audio/Arena/Dodge";
    boss.VictorySound = "Audio/Arena/Victory";
    boss.EnrageSound = "Audio/Arena/Enrage";
    boss.PerfectDodgeSound = "Audio/Arena/PerfectDodge";
    boss.ReferenceUrl = Shared<BuildSettings>().References.For(boss.Chapter);
    return boss;
}

/// Slow and forgiving: it teaches what the marked square means.
ActionEncounterDefinition Gambling() {
    // Warning, blow and rest add up to 1.3 + 0.5 + 1.7 = 3.5, the longest round of the three
    // bosses. At 12 a hit, 300 health takes 25 hits.
    return {
        .Chapter = 3,
        .BossName = "Bandar Untung-untungan",
        .Accent = Color::Hex(0xe0584a),
        .BossHP = 300,
        .PlayerDamage = 12,
        .BossDamage = 14,
        .Anticipation = 1.3f,
        .ActiveDuration = 0.5f,
        .Recovery = 1.7f,
        .ReferenceTitle = "Majelis Ulama Indonesia",
        .Lesson = "Hadiah yang dibayar dari kekalahan peserta lain adalah taruhan, apa pun namanya.",
    };
}

/// Ignoring the square still wins, but only just.
ActionEncounterDefinition Deceit() {
    // A round is shorter here, 1.1 + 0.55 + 1.45 = 3.1, and 360 health takes 30 hits.
    return {
        .Chapter = 4,
        .BossName = "Saudagar Bertopeng",
        .Accent = Color::Hex(0xa56ae0),
        .BossHP = 360,
        .PlayerDamage = 12,
        .BossDamage = 16,
        .Anticipation = 1.1f,
        .ActiveDuration = 0.55f,
        .Recovery = 1.45f,
        .ReferenceTitle = "Majelis Ulama Indonesia",
        .Lesson = "Cacat yang disembunyikan merampas hak pembeli untuk memilih.",
    };
}

/// Four blows end it, long before the boss could fall. The warning still leaves time to see it and walk out.
ActionEncounterDefinition Pyramid() {
    // The shortest round, 0.95 + 0.6 + 1.25 = 2.8, with the longest active part. The boss needs 45
    // hits, 540 / 12, so the player has to live through many rounds.
    return {
        .Chapter = 5,
        .BossName = "Raja Piramida",
        .Accent = Color::Hex(0xecb83c),
        .BossHP = 540,
        .PlayerDamage = 12,
        .BossDamage = 25,
        .Anticipation = 0.95f,
        .ActiveDuration = 0.6f,
        .Recovery = 1.25f,
        .ReferenceTitle = "Otoritas Jasa Keuangan",
        .Lesson = "Untung yang dibayar dari setoran anggota baru habis begitu tak ada lagi yang bergabung.",
    };
}

} // namespace

ActionEncounterDefinition ArenaBoss(int chapter) {
    switch (chapter) {
    case 3: return Dressed("Encounters/Gambling", Gambling());
    case 4: return Dressed("Encounters/Deceit", Deceit());
    case 5: return Dressed("Encounters/Pyramid", Pyramid());
    // Carries the chapter number and nothing else: no sheet is loaded and no sound is set.
    default: return {.Chapter = chapter};
    }
}

} // namespace Dovi::Authored
