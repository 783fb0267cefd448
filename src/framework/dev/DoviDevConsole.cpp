/*
 * Draws the playtest window and carries out its buttons on the scene's chapter, the currency
 * system and the time scale. Each `Update` takes the toggle key first, then applies the speed,
 * then shows the window, so a fast speed picked there takes hold at the next `Update`. Chapter and
 * currency are looked up anew at every draw, and either may be absent.
 */
#include "framework/dev/DoviDevConsole.h"

#include "engine/ui/Gui.h"
#include "framework/dev/ConsoleChapter.h"
#include "framework/systems/CurrencySystem.h"

#include <fmt/format.h>

namespace Dovi::Dev {
namespace {

constexpr Rect WindowArea{20, 20, 400, 540};
constexpr float SectionGap = 10, FastFrom = 1.01f;
constexpr int CashCheat = 100'000;

/// Two warps share a row where they fit, or the town's areas would push everything else out of the window.
void DrawWarps(ConsoleChapter& chapter) {
    constexpr std::size_t RowLetters = 49;
    // Starts full, so that the first label never fits and opens a row of its own. With labels of
    // 20 letters, the second brings the row to 40 and shares it; the third would make 60, so it
    // starts the next row at 20.
    std::size_t used = RowLetters;
    int area = 0;
    for (const std::string& name : chapter.WarpTargets()) {
        const std::string label = "Warp to: " + name;
        if (used += label.size(); used <= RowLetters)
            Gui::SameLine();
        else
            used = label.size();
        if (Gui::Button(label))
            chapter.Warp(area);
        ++area;
    }
}

void DrawProgression(ConsoleChapter& chapter) {
    Gui::Label(fmt::format("Current Task: {} (Area {})", chapter.CurrentTaskId(), chapter.Area()));
    if (Gui::Button("Skip / Finish Current Task"))
        chapter.Finish();
    Gui::SameLine();
    if (Gui::Button("Skip Tutorial"))
        chapter.SkipTutorial();
}

void Section(std::string_view heading) {
    Gui::Space(SectionGap);
    Gui::Label(heading);
}

} // namespace

void DoviDevConsole::Update() {
    if (Input::TakeAnyPress({Key::F1, Key::Backquote}))
        _visible = !_visible;
    ApplySpeed();
    if (_visible)
        Gui::Window("Dovi Developer Playtest Console (F1)", WindowArea, [this] { Draw(); });
}

void DoviDevConsole::ApplySpeed() const {
    // Set again on every `Update`, so a fast speed holds even if other code changes the scale in
    // between. The threshold just above 1 keeps 1x out of this branch.
    if (_customSpeedMultiplier > FastFrom)
        Time::SetScale(_customSpeedMultiplier);
    else if (!_visible)
        Time::SetScale(1);
}

// The menus have no console with which to slow the game down again.
void DoviDevConsole::OnDestroy() {
    Time::SetScale(1);
}

void DoviDevConsole::Draw() {
    ConsoleChapter* chapter = Scenes::Find<ConsoleChapter>();
    // `IsRunning` must be asked first, as the chapter answers nothing else while it is false.
    const bool inChapter = chapter && chapter->IsRunning();

    Gui::Label("<b>--- TELEPORT / AREA WARP ---</b>");
    if (inChapter)
        DrawWarps(*chapter);

    Section("<b>--- PLAYTEST GAME SPEED ---</b>");
    DrawSpeeds();

    Section("<b>--- OBJECTIVES & PROGRESSION ---</b>");
    if (inChapter)
        DrawProgression(*chapter);

    Section("<b>--- CURRENCY CHEAT ---</b>");
    auto* money = Systems::CurrencySystem::Instance();
    // The button stands first in the condition because calling it is what draws it; with `money`
    // first, it would vanish in scenes without a currency system.
    if (Gui::Button("Add Rp 100.000 Cash") && money)
        money->AddMoney(CashCheat);

    Gui::Space(SectionGap);
    if (Gui::Button("Close Console (F1)"))
        _visible = false;
}

void DoviDevConsole::DrawSpeeds() {
    constexpr std::pair<const char*, float> Speeds[] = {{"1x (Normal)", 1}, {"2.5x (Fast)", 2.5f}, {"5x (Ultra)", 5}};
    for (const auto& speed : Speeds) {
        // Compares addresses to spot the first entry, which must not join the row of whatever was
        // drawn before it.
        if (&speed != Speeds)
            Gui::SameLine();
        if (Gui::Button(speed.first))
            _customSpeedMultiplier = speed.second;
    }
}

} // namespace Dovi::Dev
