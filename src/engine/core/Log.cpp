/*
 * Hands each line to the sink last set, or prints it to standard error with a newline added while
 * that sink is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Global.h"

namespace engine {

namespace {
struct LogOutput {
    LogSink sink;
};
}  // namespace

void SetLogSink(LogSink sink) {
    Global<LogOutput>().sink = std::move(sink);
}

void WriteLog(LogLevel level, std::string_view line) {
    if (const LogSink& sink = Global<LogOutput>().sink) {
        sink(level, line);
    } else {
        fmt::print(stderr, "{}\n", line);
    }
}

}  // namespace engine
