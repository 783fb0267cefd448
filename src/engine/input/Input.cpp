/*
 * Collects input from the platform and hands it to the game frame by frame. The Feed functions
 * write presses and pointer events into lists for the next frame, and BeginFrame makes those the
 * current ones. Presses and the world click can be taken once and are gone by the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Shared.h"

#include <SDL_keyboard.h>

#include <bitset>
#include <utility>

namespace Dovi::Engine {

// Keys are cast to and from SDL scancodes without a table, so the numbers must agree.
static_assert(int(Key::Z) == SDL_SCANCODE_Z && int(Key::Space) == SDL_SCANCODE_SPACE &&
              int(Key::Up) == SDL_SCANCODE_UP && int(Key::Count) == SDL_NUM_SCANCODES);

std::optional<Key> KeyFromName(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name == "Enter" ? "Return" : name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(Key(code));
}

namespace Input {
namespace {

using Keys = std::bitset<std::size_t(Key::Count)>;

struct State {
    // Held changes as soon as a key is fed, while presses wait for BeginFrame. A key that goes
    // down and up between two frames therefore still counts as pressed, though it is never seen as
    // held.
    Keys Held, Pressed, PressedNext;
    std::vector<PointerInput> Pointers, PointersNext;
    std::optional<Vec2> WorldClick;
    std::int64_t WorldClickBy = 0;
    Device Last = Device::Keyboard;
};

// Two keys for one direction count once: D with Right gives 1, and D with Left gives 0.
float Axis(Key less, Key lessToo, Key more, Key moreToo) {
    return float(IsHeld(more) || IsHeld(moreToo)) - float(IsHeld(less) || IsHeld(lessToo));
}

} // namespace

bool IsHeld(Key key) {
    return Shared<State>().Held[std::size_t(key)];
}
bool IsShiftHeld() {
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}

bool TakePress(Key key) {
    // Indexing the bitset gives a proxy for the stored bit, not a copy, so the assignment below
    // clears the press in the shared state.
    auto pressed = Shared<State>().Pressed[std::size_t(key)];
    const bool was = pressed;
    pressed = false;
    return was;
}

bool TakeAnyPress(std::initializer_list<Key> keys) {
    bool any = false;
    // Goes through all the keys even after a hit, so no second press is left over for another
    // caller.
    for (const Key key : keys)
        any |= TakePress(key);
    return any;
}

Vec2 DirectionKeys() {
    return {Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)};
}
std::optional<Vec2> TakeWorldClick() {
    return std::exchange(Shared<State>().WorldClick, std::nullopt);
}
Device LastDevice() {
    return Shared<State>().Last;
}

void FeedKey(Key key, bool down) {
    State& state = Shared<State>();
    // A key reported down again while held, as in keyboard repeat, is no new press. This check
    // must come before Held is updated.
    if (down && !IsHeld(key)) {
        state.PressedNext.set(std::size_t(key));
        state.Last = Device::Keyboard;
    }
    state.Held.set(std::size_t(key), down);
}

void FeedPointer(const PointerInput& pointer) {
    State& state = Shared<State>();
    state.PointersNext.push_back(pointer);
    if (pointer.Phase == PointerPhase::Down)
        state.Last = pointer.Id == PointerInput::Mouse ? Device::Mouse : Device::Touch;
}

// Presses already fed are kept. A key that is still down counts as newly pressed when it is next
// reported down.
void ReleaseKeys() {
    Shared<State>().Held.reset();
}

void BeginFrame() {
    State& state = Shared<State>();
    state.Pressed = std::exchange(state.PressedNext, Keys());
    state.Pointers.swap(state.PointersNext);
    state.PointersNext.clear();
    state.WorldClick.reset();
}

const std::vector<PointerInput>& Pointers() {
    return Shared<State>().Pointers;
}
void OfferWorldClick(Vec2 position, std::int64_t pointer) {
    State& state = Shared<State>();
    state.WorldClick = position;
    state.WorldClickBy = pointer;
}

void WithdrawWorldClick(std::int64_t pointer) {
    // If another pointer has made a later offer, that click stays.
    if (State& state = Shared<State>(); state.WorldClickBy == pointer)
        state.WorldClick.reset();
}

} // namespace Input
} // namespace Dovi::Engine
