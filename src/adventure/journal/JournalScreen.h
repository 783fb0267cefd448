#pragma once

#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// The travel book: tasks, notes, what residents have told, quests and bonds, page by page.
class JournalScreen {
public:
    JournalScreen(const ChapterSession& session, Screens& screens) : _session(session), _screens(screens) {}

    void Journal(int page);

private:
    const ChapterSession& _session;
    Screens& _screens;
};

} // namespace Dovi::Adventure
