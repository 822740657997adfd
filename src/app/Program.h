#pragma once

#include "app/Options.h"

namespace app {

/// What the two programs' `main` share: reads the options, calls `run` and gives its exit status.
/// A failure is one line on standard error, and status 1. The window's program also shows a failure
/// of `run` in a message box (see "app/MessageBox.h").
int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&));

/// The line that the program writes of `failure` on standard error: its name, and the failure's message.
std::string Complaint(const std::exception& failure);

}  // namespace app
