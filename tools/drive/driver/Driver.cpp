/*
 * Turns lines of text into actions on a virtual device and answers each with a line of JSON.
 * `Answer` passes the line to `Run`, which looks up the first word in `Commands` and hands the
 * rest to that command as `Arguments`. A command reports failure by throwing
 * std::invalid_argument, usually through `Require`, and `Answer` turns that into `ok` and `error`.
 * Either way the state of the game and the log follow.
 */
#include "driver/Driver.h"

#include "base/Utf8.h"
#include "look/Look.h"
#include "walk/Walker.h"

#include <iostream>
#include <map>
#include <sstream>

namespace Dovi::Drive {
namespace {

// A day is 5,184,000 frames at 60 a second, which an int holds with ease.
constexpr float LongestWait = 24 * 60 * 60;
constexpr float FarthestGoal = 1000;

void Require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::invalid_argument(otherwise);
}

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    template <class T>
    T Next(const std::string& what) {
        T value{};
        // Fails both when the line has ended and when the next word does not read as a `T`.
        Require(bool(_words >> value), "expected " + what);
        return value;
    }

    Vec2 Point() {
        const auto x = Next<float>("X and Y");
        return {x, Next<float>("X and Y")};
    }

    // Takes everything left on the line, so labels, key names and file names may contain spaces.
    // It must be the last argument read.
    std::string Rest(const std::string& what) {
        std::string rest;
        std::getline(_words, rest);
        Require(!Utf8::Trim(rest).empty(), "expected " + what);
        return std::string(Utf8::Trim(rest));
    }

    Key NamedKey() {
        const std::string name = Rest("a key's name");
        const auto key = KeyFromName(name);
        Require(key.has_value(), "no key is named '" + name + "'");
        return *key;
    }

private:
    std::istringstream _words;
};

void Wait(VirtualDevice& device, Arguments& arguments) {
    const auto seconds = arguments.Next<float>("seconds");
    Require(seconds >= 0 && seconds <= LongestWait, "expected seconds, a day's at most");
    device.Wait(seconds);
}

void Touch(VirtualDevice& device, Arguments& arguments) {
    static const std::map<std::string, PointerPhase> phases{{"down", PointerPhase::Down},
                                                            {"move", PointerPhase::Move},
                                                            {"up", PointerPhase::Up},
                                                            {"cancel", PointerPhase::Cancel}};
    // An unsigned short ends at 65535, below the 1,000,000 that the device keeps for its own taps,
    // so a numbered finger cannot be mistaken for that one.
    const auto finger = arguments.Next<unsigned short>("a finger's number");
    const auto phase = phases.find(arguments.Next<std::string>("down, move, up or cancel"));
    Require(phase != phases.end(), "expected down, move, up or cancel");
    device.Touch(finger, phase->second, arguments.Point());
}

void Press(VirtualDevice& device, Arguments& arguments) {
    const std::string label = arguments.Rest("a button's label");
    if (device.Press(label))
        return;
    // The press has already waited for the button, so this second look only finds the reason: it
    // is missing, disabled, or enabled but still ignoring presses.
    const auto button = device.FindButton(label);
    throw std::invalid_argument(!button           ? "no button is labelled '" + label + "'"
                                : button->Enabled ? "the button '" + label + "' ignores presses"
                                                  : "the button '" + label + "' is disabled");
}

void WalkTo(VirtualDevice& device, Arguments& arguments) {
    const Vec2 goal = arguments.Point();
    // The distance is measured from the world's origin, not from the player. (800, 800) is about
    // 1131 away, so it is refused without a step being walked. An empty text means success.
    const std::string failure(FailureOf(Length(goal) <= FarthestGoal ? Walk(device, goal) : WalkResult::NoWay));
    Require(failure.empty(), failure);
}

void Shoot(VirtualDevice& device, Arguments& arguments) {
    const std::string file = arguments.Rest("a file name");
    Require(device.Screenshot(file), "cannot write " + file);
}

// `look` does nothing itself, because each answer carries the state anyway. The lambdas capture
// nothing, which lets them be plain function pointers.
const std::map<std::string, void (*)(VirtualDevice&, Arguments&)> Commands{
    {"look", [](VirtualDevice&, Arguments&) {}},
    {"wait", Wait},
    {"key", [](VirtualDevice& device, Arguments& arguments) { device.PressKey(arguments.NamedKey()); }},
    {"hold", [](VirtualDevice& device, Arguments& arguments) { device.Hold(arguments.NamedKey()); }},
    {"release", [](VirtualDevice& device, Arguments& arguments) { device.Release(arguments.NamedKey()); }},
    {"tap", [](VirtualDevice& device, Arguments& arguments) { device.Tap(arguments.Point()); }},
    {"click", [](VirtualDevice& device, Arguments& arguments) { device.Click(arguments.Point()); }},
    {"touch", Touch},
    {"press", Press},
    {"walk", WalkTo},
    {"shot", Shoot},
    {"background", [](VirtualDevice& device, Arguments&) { device.SetBackground(true); }},
    {"foreground", [](VirtualDevice& device, Arguments&) { device.SetBackground(false); }},
};

} // namespace

void Driver::Run(const std::string& line) {
    Arguments arguments(line);
    const auto name = arguments.Next<std::string>("a command");
    const auto command = Commands.find(name);
    Require(command != Commands.end(), "unknown command '" + name + "'");
    command->second(_device, arguments);
}

std::string Driver::Answer(const std::string& line) {
    nlohmann::ordered_json answer{{"ok", true}, {"error", ""}};
    try {
        // Only std::invalid_argument becomes an answer; other exceptions pass through and end the
        // conversation.
        Run(line);
    } catch (const std::invalid_argument& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Taken after the command, so the state shows its effects, even those of a command that failed
    // halfway.
    answer.update(Look());
    // Taking the log empties it, so each warning is reported once.
    answer["log"] = _device.TakeLog();
    // Without indentation the answer stays on one line, as line-by-line reading needs. Invalid
    // UTF-8 is replaced, where the default would throw.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Driver::Converse(std::istream& input, std::ostream& output) {
    // Checks for a closed game first, so as not to wait for another line once a command has ended
    // it.
    for (std::string line; !_device.App().IsClosed() && std::getline(input, line);) {
        const std::string_view command = Utf8::Trim(line);
        // Ends the process without destructors or `Close`, as when a system kills an app.
        if (command == "kill")
            std::_Exit(0);
        if (command == "quit")
            break;
        // Blank lines get no answer. The flush lets a program at the other end of a pipe read each
        // answer at once.
        if (!command.empty())
            output << Answer(line) << std::endl;
    }
    _device.App().Close();
}

} // namespace Dovi::Drive
