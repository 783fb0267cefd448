#pragma once

#include "device/VirtualDevice.h"

#include <iosfwd>

namespace Dovi::Drive {

/// Plays a device by lines of text; docs/driver.md lists the commands.
class Driver {
public:
    explicit Driver(VirtualDevice& device) : _device(device) {}

    /// Runs one command and answers with one line of JSON: the outcome and the state after it.
    std::string Answer(const std::string& line);

    /// Answers line after line. `quit` and the end of input close the game; `kill` ends the process on the spot.
    void Converse(std::istream& input, std::ostream& output);

private:
    /// Throws std::invalid_argument with the reason when the command fails.
    void Run(const std::string& line);

    VirtualDevice& _device;
};

} // namespace Dovi::Drive
