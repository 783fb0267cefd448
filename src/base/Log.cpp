/*
 * Sends messages to the subscribed listeners, or to standard error when nobody listens. `Write`
 * learns which by raising the event with a flag that the wrapper made in `Listen` sets.
 */
#include "base/Log.h"

#include <cstdio>

namespace Dovi::Log {
namespace {

Event<Level, std::string_view, bool&> logged;

void Write(Level level, const char* label, std::string_view message) {
    bool heard = false;
    logged.Raise(level, message, heard);
    // The precision is needed because a `string_view` need not end in a null character.
    if (!heard)
        std::fprintf(stderr, "%s%.*s\n", label, int(message.size()), message.data());
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

Subscription Listen(std::function<void(Level, std::string_view)> listener) {
    return logged.Subscribe([listener = std::move(listener)](Level level, std::string_view message, bool& heard) {
        heard = true;
        listener(level, message);
    });
}

} // namespace Dovi::Log
