/*
 * Leaves fading puffs behind a walker. SpawnDust counts down to the next puff and sets up one from
 * a pool that grows only when none is idle. Update ages and moves the live ones, and Show turns
 * age into tint, scale and activity. The puffs are objects of their own and not children, so they
 * stay where they were dropped, and OnDestroy has to remove them.
 */
#include "framework/player/FootstepDustEffect.h"

#include "interface/kit/GeneratedSprite.h"

namespace Dovi::Player {

namespace {

struct PuffKind {
    float Lifetime, Kick, Scale;
};

constexpr PuffKind WalkPuff{.Lifetime = 0.22f, .Kick = 0.2f, .Scale = 0.15f};
constexpr PuffKind SprintPuff{.Lifetime = 0.28f, .Kick = 0.45f, .Scale = 0.22f};
constexpr float Scatter = 0.08f, SideDrift = 0.1f, LeastRise = 0.05f, MostRise = 0.2f;
constexpr float Growth = 0.8f;

/// Over the map and under everyone who stands on it.
constexpr int DustOrder = 5;

Sprite PaintDust() {
    constexpr int Size = 16;
    constexpr float Radius = (Size - 1) / 2.f, PixelsPerUnit = 50;
    // The outermost pixels of the middle rows lie a full Radius of 7.5 from the centre, so the
    // disc has faded out where the texture ends.
    const auto shade = [&](int x, int y) {
        return Colors::White.WithAlpha(1 - SmoothStep(Distance(Vec2(x, y), Vec2(Radius)) / Radius));
    };
    return Sprite::Of(Texture::Create("DustPuff", UI::PaintSquare(Size, shade), Filter::Bilinear), PixelsPerUnit);
}

} // namespace

void FootstepDustEffect::SpawnDust(bool isSprinting, Vec2 moveDir) {
    // The countdown runs only while this is called, so a pause in walking keeps whatever time was
    // left.
    _dustTimer -= Time::Delta();
    if (_dustTimer > 0)
        return;
    _dustTimer = isSprinting ? _settings.SprintInterval : _settings.WalkInterval;

    const PuffKind& kind = isSprinting ? SprintPuff : WalkPuff;
    DustPuff& puff = TakePuff();
    puff.Age = 0;
    puff.Lifetime = kind.Lifetime;
    puff.BaseScale = kind.Scale * _settings.Magnification;
    // The kick points against the movement: a sprint to the east gives x between -0.55 and -0.35.
    puff.Velocity =
        Vec2{Random::Range(-SideDrift, SideDrift), Random::Range(LeastRise, MostRise)} - kind.Kick * moveDir;
    puff.Renderer->Owner().SetPosition(Owner().Position() + _settings.FootOffset +
                                       Vec2(Random::Range(-Scatter, Scatter), 0));
    Show(puff);
}

FootstepDustEffect::DustPuff& FootstepDustEffect::TakePuff() {
    // A fresh puff has an age and a lifetime of 0 and so counts as idle until SpawnDust sets it
    // up. Growing the vector may move its elements, so the returned reference holds only until the
    // next call.
    const auto idle = std::find_if_not(_puffs.begin(), _puffs.end(), std::mem_fn(&DustPuff::IsActive));
    DustPuff& puff = idle != _puffs.end() ? *idle : _puffs.emplace_back();
    if (!puff.Renderer) {
        const Sprite dust = UI::MadeOnce([] { return PaintDust(); });
        puff.Renderer = GameObject::Create("DustPuff").AddComponent<SpriteRenderer>(dust, DustOrder);
    }
    return puff;
}

void FootstepDustEffect::Update() {
    for (DustPuff& puff : _puffs) {
        if (!puff.IsActive() || !puff.Renderer)
            continue;
        puff.Age += Time::Delta();
        GameObject& object = puff.Renderer->Owner();
        object.SetPosition(object.Position() + puff.Velocity * Time::Delta());
        Show(puff);
    }
}

void FootstepDustEffect::Show(const DustPuff& puff) const {
    // SpawnDust sets the lifetime first, so this never divides by 0. Halfway through, an alpha of
    // 0.70 has dropped to 0.35 and the scale has grown by 1.4.
    const float spent = Clamp01(puff.Age / puff.Lifetime);
    puff.Renderer->Tint = _settings.DustColor.WithAlpha(_settings.DustColor.A * (1 - spent));
    puff.Renderer->Owner().SetLocalScale(puff.BaseScale * (1 + Growth * spent));
    // The update in which the age reaches the lifetime hides the object; later updates skip it.
    puff.Renderer->Owner().SetActive(puff.IsActive());
}

void FootstepDustEffect::OnDestroy() {
    for (const DustPuff& puff : _puffs)
        if (puff.Renderer)
            puff.Renderer->Owner().Destroy();
}

} // namespace Dovi::Player
