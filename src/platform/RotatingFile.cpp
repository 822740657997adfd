#include "platform/RotatingFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/Error.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytes = std::size_t{1024} * 1024;
constexpr std::size_t kOlderFiles = 1;

}  // namespace

RotatingFile::RotatingFile(const std::filesystem::path& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), kMostBytes, kOlderFiles);
        _logger = std::make_shared<spdlog::logger>(path.filename().string(), std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        throw engine::Error(error.what());
    }
    _logger->set_pattern("%v");
    _logger->flush_on(spdlog::level::info);
}

void RotatingFile::WriteLine(std::string_view line) {
    _logger->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace platform
