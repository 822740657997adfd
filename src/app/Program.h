#pragma once

#include "app/Options.h"

namespace app {

/// What the two programs' `main` share: reads the options, calls `run` and gives its exit status.
/// A failure is one line on standard error, and status 1. The window's program also shows a failure
/// of `run` in a message box, since a player who starts the game from the desktop sees no terminal.
///
/// While a message box shows, SIGTERM, SIGINT and SIGHUP end the program at once, as declining the box
/// does, and the box goes with it, even when the program is killed.
int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&));

/// What a message box says of `failure` to a player of `language`, such as "ko": a `platform::Refusal` in
/// the game's own texts, any other failure as its message says.
std::string ToldToPlayer(const std::exception& failure, const std::string& language);

/// Asks in a message box whether to try again after `failure`. False when the player declines, and
/// when no box can be shown.
bool AskToTryAgain(const std::exception& failure, const std::string& language);

}  // namespace app
