#include "engine/data/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WriteDurably(const std::filesystem::path& path, std::string_view content) {
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 16384> buffer;
    while (std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        content.append(buffer.data(), count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (WriteDurably(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    LogError("Cannot write {} : {}", path.string(), std::strerror(errno));
    std::filesystem::remove(draft, ignored);
    return false;
}

}  // namespace engine
