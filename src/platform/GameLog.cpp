/*
 * Installs a log sink that hands each line to the lists in memory, then to a rotating file and,
 * from a chosen level up, to standard error. The lists live in one engine global, which the sink
 * fills. The accessors return references to them, so a caller sees later lines come in.
 */
#include "platform/GameLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Global.h"
#include "platform/RotatingFile.h"
#include "platform/WallClock.h"

namespace platform::GameLog {

namespace {

constexpr std::size_t kMostLines = 10000;
constexpr std::size_t kMostErrors = 200;

struct Kept {
    std::deque<std::string> lines;
    std::deque<std::string> errors;
};

/// The game reports a missing picture, sound, text or view as an ordinary line that begins like this.
bool ReportsMissingAsset(std::string_view line) {
    // Matched by case from the first character, with the space after "found" included: "Not found:
    // x" does not count.
    constexpr std::string_view kBeginnings[] = {"Asset not loaded", "Not found ", "Not Found "};
    return std::ranges::any_of(kBeginnings, [line](std::string_view each) { return line.starts_with(each); });
}

std::string_view NameOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return "error";
        case engine::LogLevel::Warning: return "warning";
        default: return "info";
    }
}

void Keep(engine::LogLevel level, std::string_view line) {
    auto& kept = engine::Global<Kept>();
    if (kept.lines.size() == kMostLines) kept.lines.pop_front();
    kept.lines.emplace_back(line);
    bool isError = level == engine::LogLevel::Error || ReportsMissingAsset(line);
    // The 201st error is kept in `lines` only, and leaves this list as it is.
    if (isError && kept.errors.size() < kMostErrors) kept.errors.emplace_back(line);
}

}  // namespace

void Open(const std::filesystem::path& file, engine::LogLevel echoFrom) {
    // The sink owns the file, and is `mutable` because writing changes it.
    engine::SetLogSink([out = RotatingFile(file), echoFrom](engine::LogLevel level, std::string_view line) mutable {
        Keep(level, line);
        out.WriteLine(fmt::format("{} {}: {}", DateTime::From(WallClock::Now()).Text(), NameOf(level), line));
        if (level >= echoFrom) std::fputs(fmt::format("{}: {}\n", NameOf(level), line).c_str(), stderr);
    });
}

const std::deque<std::string>& Lines() {
    return engine::Global<Kept>().lines;
}

const std::deque<std::string>& Errors() {
    return engine::Global<Kept>().errors;
}

}  // namespace platform::GameLog
