#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// One chapter's card: its lock, and a badge when it is finished or being played.
class ChapterCardUI : public Widget {
public:
    ChapterCardUI(int chapterNumber, Handle<Button> button, Handle<GameObject> lockOverlay)
        : _chapterNumber(chapterNumber), _button(button), _lockOverlay(lockOverlay) {}

    int ChapterNumber() const { return _chapterNumber; }
    void SetLocked(bool locked);
    void RefreshProgress();
    void TakeFocus() { Focus::Set(_button.Get()); }

private:
    Text& EnsureBadge();

    int _chapterNumber;
    Handle<Button> _button;
    Handle<GameObject> _lockOverlay;
    Handle<Text> _progressBadge;
};

} // namespace Dovi::UI
