/*
 * Decides whether a battle of answers can be played, and returns the first complaint or nothing.
 * It checks the battle as a whole, including that its length fits the monster's health, before it
 * looks into each stage.
 */
#include "encounters/rules/BattleEncounterDefinition.h"

#include "base/Utf8.h"
#include "base/WebAddress.h"

namespace Dovi::Battle {
namespace {

constexpr std::size_t ResponsesPerStage = 3;

bool IsBlank(std::string_view text) {
    return Utf8::Trim(text).empty();
}

std::optional<std::string> StageError(const BattleStage& stage) {
    if (IsBlank(stage.Skill) || IsBlank(stage.Offer))
        return "Skill dan tawaran wajib diisi.";
    if (stage.Responses.size() != ResponsesPerStage)
        return "Setiap tahap membutuhkan tiga respons.";
    int correct = 0;
    for (const BattleResponse& response : stage.Responses) {
        if (IsBlank(response.Text) || IsBlank(response.Explanation))
            return "Respons dan penjelasan wajib diisi.";
        // A true flag adds one, so this counts the right answers.
        correct += response.Correct;
    }
    if (correct != 1)
        return "Setiap tahap membutuhkan tepat satu jawaban benar.";
    return std::nullopt;
}

} // namespace

// BattleSession passes false, so its rules can run without sprites.
std::optional<std::string> BattleEncounterDefinition::ValidationError(bool requireVisuals) const {
    if (requireVisuals && (!DoviSprite || !EnemySprite))
        return "Sprite Dovi dan monster wajib diisi.";
    if (IsBlank(EnemyName))
        return "Nama monster wajib diisi.";
    if (PlayerMaxHP < 1 || EnemyMaxHP < 1 || Damage < 1)
        return "HP dan damage harus positif.";
    if (IsBlank(ReferenceTitle) || !IsSecureAddress(ReferenceUrl))
        return "Judul dan tautan HTTPS rujukan wajib diisi.";
    if (Stages.empty())
        return "Encounter membutuhkan tahap.";
    // Widened before multiplying, so that large damage cannot overflow an int.
    const std::int64_t dealtInAll = std::int64_t(Damage) * std::int64_t(Stages.size());
    // Right answers must bring the monster down on the last stage and no sooner. With 34 damage
    // and 100 HP, three stages pass (102 reaches 100, 68 does not), but four fail because 102 is
    // dealt before the last.
    if (dealtInAll < EnemyMaxHP || dealtInAll - Damage >= EnemyMaxHP)
        return "HP monster harus habis tepat pada tahap terakhir.";
    for (const BattleStage& stage : Stages)
        if (auto error = StageError(stage))
            return error;
    return std::nullopt;
}

} // namespace Dovi::Battle
