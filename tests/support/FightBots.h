#pragma once

#include "device/VirtualDevice.h"
#include "encounters/arena/ActionEncounterController.h"
#include "encounters/choice/BattleEncounterController.h"

namespace Dovi::Testing {

/// Plays the arena by touch, one thumb on the stick and one on the attack button, no faster than a person.
class ArenaBot {
public:
    enum class Style { HeedsWarnings, StandsAndSwings };

    ArenaBot(Drive::VirtualDevice& device, Style style)
        : _device(device), _style(style), _arena(Scenes::Find<Campaign::ActionEncounterController>()) {}

    /// Until the fight is decided or the time is up. Whether the boss fell.
    bool Play(float seconds = 120) {
        const Vec2 stick = CenterOf("Gerak"), attack = CenterOf("Serang\nSpasi");
        Feed(LeftThumb, PointerPhase::Down, stick);
        for (int frame = 0; frame < int(seconds * 60) && _arena && !_arena->Session().Finished(); ++frame) {
            Feed(LeftThumb, PointerPhase::Move, stick + Steer() * StickRange * Screen::Scale());
            if (frame % FramesPerTap == 0)
                Feed(RightThumb, PointerPhase::Down, attack);
            else if (frame % FramesPerTap == FramesPerTap / 2)
                Feed(RightThumb, PointerPhase::Up, attack);
            HealthLeft = _arena->Session().PlayerHP();
            _device.Frames();
        }
        Feed(LeftThumb, PointerPhase::Up, stick);
        Feed(RightThumb, PointerPhase::Up, attack);
        _device.Frames();
        return !_arena || _arena->Session().BossHP() == 0;
    }

    /// The player's, just before the last blow.
    int HealthLeft = 0;

private:
    static constexpr int LeftThumb = 1, RightThumb = 2, FramesPerTap = 12;
    static constexpr float StickRange = 60, ReactionTime = 0.4f;

    static Vec2 CenterOf(std::string_view name) {
        return Handle(Scenes::FindByName(name))->GetComponent<RectTransform>()->ScreenRect().Center();
    }

    static void Feed(int finger, PointerPhase phase, Vec2 at) { Input::FeedPointer({finger, phase, at}); }

    /// It keeps to one of two places in reach of the boss, too far apart for one square to cover both.
    Vec2 Steer() {
        const Battle::ArenaFight& fight = _arena->Fight();
        const bool noticed = fight.Phase() == Battle::BossPhase::Anticipation &&
                             fight.PhaseProgress() * fight.Definition().Anticipation >= ReactionTime;
        if (_style == Style::HeedsWarnings && noticed && Distance(_post, fight.DangerPosition()) < 1)
            _post.y = -_post.y;

        const Vec2 toPost = _post - fight.PlayerPosition();
        const Vec2 toBoss = Normalized(fight.BossPosition - fight.PlayerPosition());
        if (Length(toPost) > 0.1f)
            return Normalized(toPost);
        return glm::dot(fight.Facing(), toBoss) < 0.5f ? toBoss * 0.3f : Vec2(0);
    }

    Drive::VirtualDevice& _device;
    Style _style;
    Handle<Campaign::ActionEncounterController> _arena;
    Vec2 _post{1.1f, 0.7f};
};

/// Taps a right or a wrong response that is still open, then the button under its explanation.
inline bool AnswerBattle(Drive::VirtualDevice& device, bool rightly) {
    constexpr float Reading = 0.25f;
    const Battle::BattleSession& session = *Handle(Scenes::Find<Battle::BattleEncounterController>())->Session();
    const auto responses = session.Stage().Responses;
    for (std::size_t i = 0; i < responses.size(); ++i) {
        if (responses[i].Correct != rightly || !session.CanChoose(int(i)))
            continue;
        device.Wait(Reading);
        device.Press(responses[i].Text);
        device.Wait(Reading);
        return device.Press("Lanjutkan");
    }
    return false;
}

/// Wins whichever fight is on the screen; false when there is none, or it was lost.
inline bool WinFight(Drive::VirtualDevice& device) {
    if (Scenes::Find<Campaign::ActionEncounterController>())
        return ArenaBot(device, ArenaBot::Style::HeedsWarnings).Play();
    const Handle battle = Scenes::Find<Battle::BattleEncounterController>();
    if (!battle)
        return false;
    while (battle && battle->Session()->Phase() != Battle::BattlePhase::Won)
        if (!AnswerBattle(device, true))
            return false;
    return true;
}

} // namespace Dovi::Testing
