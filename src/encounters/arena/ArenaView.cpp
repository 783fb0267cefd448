/*
 * Draws the arena from the state of the fight and decides nothing about it. Awake builds the
 * floor, the danger zone, the figures and then the bars and texts, and ends with a first
 * RefreshView. After that the owner calls RefreshView to read the fight again and ShowBlows to
 * flash whoever was hit. LateUpdate handles what does not depend on the rules: it fits the
 * backdrop to the arena's present size and copies the animated picture to the visible player.
 */
#include "encounters/arena/ArenaView.h"

#include "framework/player/PlayerAnimation.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

#include <fmt/format.h>

namespace Dovi::Campaign {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;
using namespace Battle;

constexpr Anchors FloorAnchors{0.06f, 0.27f, 0.94f, 0.82f};
constexpr Vec2 Middle{0.5f};

// Whole multiples of their pictures, so that every pixel comes out the same size.
constexpr Vec2 PlayerSize{96, 114}, BossSize{156, 186}, SwingSize{216};
constexpr float LungeDistance = 16, BossTremble = 3, BossLunge = 22;
constexpr Color Hurt = Color::Hex(0xe0584a);

// What the player is told during one boss phase. RefreshStatus uses the phase as an index, so the
// table needs one entry for each phase, in the same order.
struct Telegraph {
    std::string_view Words;
    Color Tint;
};

// In the order of `BossPhase`.
constexpr Telegraph Telegraphs[] = {
    {"! Bersiap — tinggalkan area bertanda", Skin::GoldLight},
    {"! SERANGAN AKTIF — hindari tanda", Color::Hex(0xff7a66)},
    {"Celah terbuka — dekati dan serang", Color::Hex(0x9fe6a0)},
};

Sprite ShadowSprite() {
    return UI::MadeOnce([] {
        constexpr int Size = 24;
        return Sprite::Of(Texture::Create("Arena shadow", UI::PaintSquare(Size, [](int x, int y) {
                                              // Adding 0.5 measures from pixel centres, which
                                              // keeps the disc symmetric. Pixel (0, 12) lies about
                                              // 11.5 from the middle, inside the radius of 12, and
                                              // is shaded; pixel (0, 0) lies about 16.3 away and
                                              // stays clear.
                                              return Colors::Black.WithAlpha(
                                                  Length(Vec2(x, y) + 0.5f - Size / 2.f) < Size / 2.f ? 0.4f : 0);
                                          })));
    });
}

/// A crescent that bulges to the right.
Sprite SwingSprite() {
    return UI::MadeOnce([] {
        constexpr int Size = 72;
        return Sprite::Of(Texture::Create("Arena swing", UI::PaintSquare(Size, [](int x, int y) {
                                              // Coordinates run from -1 to 1 across the square.
                                              // The crescent is the unit disc minus a larger disc
                                              // centred at x = -0.62: on the middle row the cut
                                              // ends at -0.62 + 1.36 = 0.74, so the shape spans
                                              // 0.74 to 1, with a white rim beyond 0.9.
                                              const Vec2 at = (Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f;
                                              if (Length(at) > 1 || Distance(at, {-0.62f, 0}) < 1.36f)
                                                  return Colors::Clear;
                                              return Length(at) > 0.9f ? Colors::White : Skin::GoldLight;
                                          })));
    });
}

void Position(RectTransform& rect, Vec2 position) {
    // Equal corners make the anchor a point, so the figure moves without changing its size.
    rect.Anchor = {ArenaAnchor(position), ArenaAnchor(position)};
}

} // namespace

void ArenaView::Awake() {
    const ActionEncounterDefinition& definition = _fight.Definition();
    BuildFloor();
    // Made between the floor and the figures, so that the mark lies over the ground and under the
    // fighters.
    _danger = DangerZone(*_arena);
    BuildFigures();

    _status = Kit::Text(*this, "", {0.05f, 0.925f, 0.84f, 0.99f}, 24);
    constexpr int PlayerMaxHP = ActionCombatSession::PlayerMaxHP;
    _playerBar =
        HealthBar::Add(*this, {0.058f, 0.88f, 0.34f, 0.93f}, "Dovi", HealthBar::Resolve, PlayerMaxHP, PlayerMaxHP);
    _bossBar = HealthBar::Add(*this, {0.35f, 0.88f, 0.84f, 0.93f}, definition.BossName, definition.Accent,
                              definition.BossHP, definition.BossHP);
    _telegraph = Kit::Text(*this, "", {0.05f, 0.825f, 0.85f, 0.885f}, 22);
    _telegraph->Style.OutlineWidth = 0.28f;
    RefreshView();
}

void ArenaView::BuildFloor() {
    Kit::Picture(*this, "Frame", FloorAnchors, Skin::Button()).Transform().Inset(-2 * Skin::PixelScale);
    _arena = Kit::Panel(*this, "Mental arena", FloorAnchors, Kit::Ink, true).Transform();
    _backdrop = Kit::Panel(*_arena, "Remembered world", Whole, {0.55f, 0.55f, 0.55f});
    const Color haze = Lerp(_fight.Definition().Accent, Kit::Ink, 0.8f);
    Kit::Panel(*_arena, "Haze", Whole, haze.WithAlpha(0.3f));
    Kit::Panel(*_arena, "Gloom", Whole, haze.WithAlpha(0.75f)).Picture = Kit::VignetteSprite();
}

void ArenaView::BuildFigures() {
    _boss = Actor(_fight.Definition().BossName, _fight.Definition().BossSprite, _fight.BossPosition, BossSize);
    _player = Actor("Dovi", _art.Player, _fight.PlayerPosition(), PlayerSize);
    _swing = Kit::Picture(*_player, "Swing", Whole, SwingSprite());
    _swing->Transform().Place(Middle, Middle, Vec2(0), SwingSize);

    // An animator plays on a world sprite; this one is never drawn, only copied.
    GameObject& puppet = _player->Owner().AddChild("Animation");
    _animated = puppet.AddComponent<SpriteRenderer>(_art.Player);
    _animated->SetEnabled(false);
    _animator = puppet.AddComponent<Animator>(_art.PlayerAnimations);
}

Fighter& ArenaView::Actor(std::string name, Sprite sprite, Vec2 position, Vec2 size) {
    Fighter& actor = Fighter::Add(*_arena, std::move(name), Whole, sprite);
    actor.Transform().Place(ArenaAnchor(position), Middle, Vec2(0), size);
    Image& shadow = Kit::Panel(actor, "Shadow", {0.16f, -0.06f, 0.84f, 0.1f}, Colors::White);
    shadow.Picture = ShadowSprite();
    // Moved to the first place among the figure's children, to lie beneath the others.
    shadow.Owner().SetSiblingIndex(0);
    return actor;
}

void ArenaView::LateUpdate() {
    FitBackdrop();
    // The animator changes only the hidden renderer, so without this copy the visible figure would
    // keep its first picture.
    _player->Show(_animated->Picture);
}

// The arena is a wide strip. It shows the lower part of the place, where the floor is, rather than squash all of it.
void ArenaView::FitBackdrop() {
    constexpr float Margin = 0.08f, Downwards = 0.8f;
    const Vec2 room = _arena->Size(), whole = _art.Backdrop.PixelSize();
    // Takes the largest part with the arena's proportions that fits in 92% of the picture. For a
    // 1000 by 800 picture and a room twice as wide as high, 920 by 736 allows 920 by 460; the
    // corner is then (80 * 0.5, 340 * 0.8) = (40, 272), which leaves more of the picture out above
    // than below.
    const Vec2i part = FitRatio(whole * (1 - Margin), room.x / room.y, AspectFitter::Mode::FitInParent);
    const Vec2i corner = (whole - Vec2(part)) * Vec2(0.5f, Downwards);
    _backdrop->Picture = _art.Backdrop.Crop({corner.x, corner.y, part.x, part.y});
}

void ArenaView::ShowBlows(ArenaFight::Blows blows) {
    if (blows.OnBoss)
        _boss->Strike(Colors::White);
    if (blows.OnPlayer)
        _player->Strike(Hurt);
}

void ArenaView::RefreshView() {
    _danger.Show(_fight);
    RefreshPlayer();
    RefreshSwing();
    RefreshBoss();
    RefreshStatus();
}

void ArenaView::RefreshPlayer() {
    const ActionCombatSession& session = _fight.Session();
    Position(*_player, _fight.PlayerPosition());
    _player->SetOpacity(session.Dodging() ? 0.5f : 1);
    _animator->SetFloat(Player::PlayerAnimation::MoveX, _fight.Facing().x);
    _animator->SetFloat(Player::PlayerAnimation::MoveY, _fight.Facing().y);
    // A dodge counts as movement even when the player is not walking, and a finished fight stops
    // the legs whatever the last direction was.
    _animator->SetBool(Player::PlayerAnimation::IsMoving,
                       !session.Finished() && (_fight.IsWalking() || session.Dodging()));
}

void ArenaView::RefreshSwing() {
    constexpr float SweepDegrees = 70, SweptAt = 0.55f, GoneAt = 0.85f;
    const ActionCombatSession& session = _fight.Session();
    // Without a swing the age is taken as 1, the end of one, where the lean is back to about zero
    // and the crescent has faded.
    const float age = session.Attacking() ? session.AttackAge() / session.AttackDuration : 1;
    const Vec2 facing = _fight.Facing();
    const float sweep = Ease::OutCubic(Clamp01(age / SweptAt));
    // The crescent turns from 52.5 degrees on one side of the facing to 17.5 on the other. Facing
    // (0, 1) is 90 degrees, so it sweeps from 142.5 to 72.5, quickly at first, and is done at 55%
    // of the swing.
    _swing->Owner().SetLocalRotation(std::atan2(facing.y, facing.x) * 180 / Pi + SweepDegrees * (0.75f - sweep));
    _swing->Owner().SetLocalScale(Lerp(0.6f, 1, sweep));
    // The bounds are given in reverse so that opacity falls as the age grows: full at 0.55, half
    // at 0.7, none at 0.85.
    _swing->Tint.A = InverseLerp(GoneAt, SweptAt, age);
    _player->Lean = facing * LungeDistance * std::sin(Pi * age);
}

void ArenaView::RefreshBoss() {
    const ActionEncounterDefinition& definition = _fight.Definition();
    if (const auto& poses = definition.CombatPoses; !poses.empty()) {
        // A short list repeats its last pose: with two poses, the third phase shows the second. An
        // empty entry falls back to the boss's ordinary sprite.
        const Sprite pose = poses[std::min(std::size_t(_fight.Phase()), poses.size() - 1)];
        _boss->Show(pose ? pose : definition.BossSprite);
    }
    _boss->Mirror(_fight.PlayerPosition().x > _fight.BossPosition.x);

    constexpr float Trembles = 9;
    const float progress = _fight.PhaseProgress();
    switch (_fight.Phase()) {
    case BossPhase::Anticipation:
        // Nine full shakes fit in the phase however long it lasts, and their reach grows with
        // progress: at a quarter of the way the sine is 1 and the lean is 0.75. At the end the
        // sine is back at zero, so the tremble stops without a jump.
        _boss->Lean = {BossTremble * progress * std::sin(Trembles * 2 * Pi * progress), 0};
        break;
    case BossPhase::Active:
        // The lunge is at its longest as the strike begins, 22 towards the marked point, and eases
        // back: 11 at half time, zero at the end.
        _boss->Lean =
            Normalized(_fight.DangerPosition() - _fight.BossPosition) * BossLunge * (1 - SmoothStep(progress));
        break;
    case BossPhase::Recovery: _boss->Lean = Vec2(0); break;
    }
}

void ArenaView::RefreshStatus() {
    const Telegraph& telegraph = Telegraphs[int(_fight.Phase())];
    _telegraph->SetText(telegraph.Words);
    _telegraph->Tint = telegraph.Tint;

    const Vec2i health(_fight.Session().PlayerHP(), _fight.Session().BossHP());
    // The exchange stores the new values and returns the old ones, so texts and bars are touched
    // only when health changes. The starting value of -1 matches no real health, which lets the
    // first call through.
    if (std::exchange(_shownHealth, health) == health)
        return;
    _status->SetText(fmt::format("BAB {} / {}    Keteguhan {}    Godaan {}", _fight.Definition().Chapter,
                                 _fight.Definition().BossName, health.x, health.y));
    _playerBar->Show(health.x);
    _bossBar->Show(health.y);
}

} // namespace Dovi::Campaign
