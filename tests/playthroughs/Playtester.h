#pragma once

#include "adventure/AdventureGame.h"
#include "device/VirtualDevice.h"

namespace Dovi::Testing {

/// Plays the game with nothing but a keyboard, or nothing but fingers. It reads the screen for what to press and
/// follows the guide for where to go; it never calls a rule or moves the player. It throws when it is stuck.
class Playtester {
public:
    /// Mouse walks by keys, as a desktop player does, and clicks everything else.
    enum class Hands { Keys, Touch, Mouse };

    explicit Playtester(Drive::VirtualDevice& device, Hands hands = Hands::Keys) : _device(device), _hands(hands) {}

    /// The labels to answer the offer's clauses with, in turn; any further clause gets the last.
    std::vector<std::string> Ratings{"Tanda bahaya"};

    /// Raised before every step.
    Event<> OnStep;

    /// Does the one obvious next thing: reads a line, presses a button, or walks to what the guide shows.
    void Step();
    void PlayUntil(const std::function<bool()>& done);
    void BackToWorld();

    void Press(std::string_view label);

    /// Goes there by the phone's map, walks up and speaks, and sees through whatever follows.
    void Visit(std::string_view residentId);

    /// Takes the next step of some quest; false when none is left that can be taken.
    bool HelpSomeone();

    /// None outside a chapter.
    static Adventure::ChapterSession* Session();

private:
    bool PressFirstOf(std::initializer_list<std::string_view> beginnings);
    void StepInMenus();
    void StepInChapter(Adventure::ChapterSession& session);
    void SolveBoard();
    void Explore();
    void WalkTo(Vec2 goal);
    void SteerByPad(Vec2i direction);
    void Use(const GameObject& target);
    void Open(Key key, std::string_view button);
    [[noreturn]] void GiveUp(const std::string& why) const;

    Drive::VirtualDevice& _device;
    Hands _hands;
    Vec2i _padHeld{0};
    std::size_t _rated = 0;
};

} // namespace Dovi::Testing
