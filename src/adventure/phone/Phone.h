#pragma once

#include "adventure/phone/InvestmentApp.h"
#include "adventure/phone/LoanApp.h"
#include "adventure/phone/TownApps.h"

namespace Dovi::Adventure {

/// The tiles that open something other than an app.
struct PhoneShortcuts {
    Action Bag, Journal, Settings;
};

/// Dovi's phone: the grid of apps, and the calendar.
class Phone {
public:
    Phone(ChapterSession& session, Screens& screens, const TownLinks& town, const StoryPlayer& stories,
          Travels& travels, PhoneShortcuts shortcuts)
        : _frame(screens, [this] { OpenPhone(); }), _townApps(session, _frame, town, stories, travels),
          _loans(session, _frame), _investments(session, _frame), _shortcuts(std::move(shortcuts)) {}

    void OpenPhone();

private:
    struct App {
        const char* Name;
        Sprite Icon;
        Color Tile;
        Action Open;
    };

    void AppTile(RectTransform& screen, const App& app, Vec2 center);
    void ShowCalendarApp();

    PhoneFrame _frame;
    TownApps _townApps;
    LoanApp _loans;
    InvestmentApp _investments;
    PhoneShortcuts _shortcuts;
};

} // namespace Dovi::Adventure
