#pragma once

#include "base/Event.h"

#include <string_view>

namespace Dovi::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// While anyone listens, messages go to them instead of standard error.
Subscription Listen(std::function<void(Level, std::string_view)> listener);

} // namespace Dovi::Log
