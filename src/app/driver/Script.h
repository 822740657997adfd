#pragma once

#include <iosfwd>

#include "app/driver/Driver.h"

namespace app {

enum class OnError { Stop, GoOn };

/// Answers each line of `commands` with one of `answers`, until they end or the game quits.
/// Stopping at an error, as it always does at a broken scene, throws `engine::Error` with the line's number.
void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers, OnError onError);

}  // namespace app
