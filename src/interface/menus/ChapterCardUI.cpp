/*
 * Shows on a card what the stored progress says of its chapter. The lock is decided by the caller,
 * while the badge is worked out anew from ChapterProgress on each refresh. The badge's text object
 * is made only when a refresh first needs it.
 */
#include "interface/menus/ChapterCardUI.h"

#include "framework/core/ChapterProgress.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {
namespace {

constexpr Color Green{0.48f, 0.78f, 0.39f}, Amber{0.95f, 0.69f, 0.2f};

} // namespace

void ChapterCardUI::SetLocked(bool locked) {
    if (_button)
        _button->Interactable = !locked;
    SetShown(_lockOverlay, locked);
}

void ChapterCardUI::RefreshProgress() {
    namespace Progress = Core::ChapterProgress;
    const bool completed = Progress::IsCompleted(_chapterNumber);
    const bool selected = Progress::SelectedChapter() == _chapterNumber && Progress::IsUnlocked(_chapterNumber);
    if (completed || selected) {
        // Completed goes before selected: a finished chapter that is also the selected one shows
        // the green badge.
        Text& badge = EnsureBadge();
        badge.SetText(completed ? "✓ SELESAI" : "▶ DIPUTAR");
        badge.Tint = completed ? Green : Amber;
    }
    // Hides a badge that an earlier refresh left behind. If none was ever made, the handle is
    // empty and nothing happens.
    SetShown(_progressBadge, completed || selected);
}

Text& ChapterCardUI::EnsureBadge() {
    if (!_progressBadge) {
        const TextStyle style{.Typeface = PixelSkin::Font(), .Size = 19, .Alignment = Align::Center, .Bold = true};
        RectTransform& rect = Transform().AddChild("ProgressBadge").Place({0.5f, 1}, {0.5f, 1}, {0, -6}, {210, 28});
        _progressBadge = rect.Owner().AddComponent<Text>("", style);
    }
    return *_progressBadge;
}

} // namespace Dovi::UI
