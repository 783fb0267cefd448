#pragma once

#include "adventure/screens/ScreenKit.h"
#include "adventure/session/ChapterSession.h"

namespace Dovi::Adventure {

/// Day, place, time and money at the HUD's top left, and the three bars below them. It fills the HUD, and follows the
/// game's systems by itself.
class StatusBoard : public Widget {
public:
    explicit StatusBoard(ChapterSession& session) : _session(session) {}

    RectTransform& Board() const { return *_statusFade; }

    /// The board and the bars under it, in screen pixels.
    Rect ScreenArea() const;

    /// Lets the player be seen when standing behind the board.
    void FadeStatusBoard(Vec2 position);

private:
    struct Bar {
        Handle<Slider> Fill;
        Handle<Text> Caption;
        std::string Label;

        void SetBar(float percent01) const;
    };

    void Awake() override;
    void BuildStatusBoard();
    Bar StatusBar(const std::string& name, Sprite icon, float top, Color color, std::string label);
    void FollowSystems();
    void RefreshStatusBoard();
    void RefreshLocation();
    void RefreshStatusMoney(int amount);
    void RefreshStatusEnergy(float percent01) { _energy.SetBar(percent01); }
    void RefreshStatusLogic(float percent01) { _logic.SetBar(percent01); }
    void RefreshStatusSharia(float percent01) { _sharia.SetBar(percent01); }

    ChapterSession& _session;
    Handle<CanvasGroup> _statusFade;
    Handle<RectTransform> _dayTab;
    Handle<Text> _dayText, _location, _clockText, _moneyText;
    Bar _energy, _logic, _sharia;
};

} // namespace Dovi::Adventure
