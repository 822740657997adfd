#include "platform/RotatingFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Refusal.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytes = std::size_t{1024} * 1024;
/// The game's text of the refusal of `OpenRegular`.
constexpr int kUnwritableText = 2213;

std::filesystem::path OlderFile(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + ".1" + path.extension().string());
}

/// Why the file cannot be written: what stands in its place, or what the system says.
std::string FaultAt(const std::filesystem::path& path, int error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::strerror(error);
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (S_ISFIFO(status.st_mode)) return "it is a pipe";
    return "it is no regular file";
}

/// Opens the file for appending, never through a link, and only when it is a regular file: a pipe
/// would hold the game up, and a device or another's file is not the game's to write.
int OpenRegular(const std::filesystem::path& path) {
    constexpr mode_t kAnyoneMay = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const int file =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kAnyoneMay);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
    const int error = errno;
    if (file >= 0) close(file);
    const std::string fault = FaultAt(path, error);
    throw Refusal(kUnwritableText, {path.string(), fault});
}

}  // namespace

struct RotatingFile::Output {
    std::filesystem::path path;
    int file = -1;
    std::size_t size = 0;

    void Open() {
        file = OpenRegular(path);
        struct stat status {};
        size = fstat(file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }

    void Close() {
        if (file >= 0) close(file);
        file = -1;
    }

    /// The full file becomes the older one. Should that fail, the file begins anew where it is.
    void Rotate() {
        Close();
        std::rename(path.c_str(), OlderFile(path).c_str());
        Open();
        if (size > 0 && ftruncate(file, 0) == 0) size = 0;
    }

    void Write(std::string_view text) {
        if (file < 0) Open();
        if (size > 0 && size + text.size() > kMostBytes) Rotate();
        while (!text.empty()) {
            const ssize_t written = write(file, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;
            size += static_cast<std::size_t>(written);
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    ~Output() { Close(); }
};

RotatingFile::RotatingFile(const std::filesystem::path& path) : _output(std::make_shared<Output>()) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    _output->path = path;
    _output->Open();
}

void RotatingFile::WriteLine(std::string_view line) {
    try {
        _output->Write(std::string(line) + '\n');
    } catch (const engine::Error&) {
        // Nowhere is left to tell of it; the next line tries the file again.
        _output->Close();
    }
}

}  // namespace platform
