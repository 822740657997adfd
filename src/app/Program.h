#pragma once

#include "app/Options.h"

namespace app {

/// What the two programs' `main` share: reads the options, calls `run` and gives its exit status.
/// A failure is one line on standard error, and status 1.
int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&));

}  // namespace app
