#pragma once

#include <string>
#include <vector>

namespace Dovi::Dev {

/// A running chapter, as the console sees it. The console looks for one in the scene.
class ConsoleChapter {
public:
    /// Nothing else is asked of it while this is false.
    virtual bool IsRunning() const = 0;

    /// The areas that have a spawn point, by index; none without a player.
    virtual std::vector<std::string> WarpTargets() const = 0;

    /// Saves nothing.
    virtual void Warp(int area) = 0;
    virtual int Area() const = 0;
    virtual std::string CurrentTaskId() const = 0;

    /// Completes the chapter if every task is done, and saves without a word.
    virtual void Finish() = 0;
    virtual void SkipTutorial() = 0;

protected:
    ~ConsoleChapter() = default;
};

} // namespace Dovi::Dev
