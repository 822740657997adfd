#include "engine/data/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <regex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    /// Whether it closed cleanly; a write that the system had still to make may fail only here.
    bool Close() { return close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "no regular file";
}

/// Why a file of this status is not read, if it is not: it must be a regular file of at most `mostBytes`.
std::string FaultOf(const struct stat& status, std::size_t mostBytes) {
    if (!S_ISREG(status.st_mode)) return fmt::format("it is {}", KindOf(status.st_mode));
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        return fmt::format("its {} bytes are more than such a file can hold ({})", status.st_size, mostBytes);
    return {};
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A name beside the file that nobody can guess, so that no draft that somebody has laid in wait can
/// keep the file from being written.
std::filesystem::path DraftName(const std::filesystem::path& path) {
    thread_local std::mt19937_64 generator{std::random_device()()};
    return fmt::format("{}.{}.{:016x}.tmp", path.string(), getpid(), generator());
}

/// Whether the name is one that `DraftName` gives to a file of one of these names.
bool IsDraftOf(std::string_view name, const std::vector<std::string>& files) {
    static const std::regex kDraftEnd(R"(\.[1-9][0-9]*\.[0-9a-f]{16}\.tmp)");
    return std::ranges::any_of(files, [name](const std::string& file) {
        return name.starts_with(file) &&
               std::regex_match(name.begin() + static_cast<std::ptrdiff_t>(file.size()), name.end(), kDraftEnd);
    });
}

/// Opens a draft that did not exist before, so that neither a link nor another file can be written
/// through it. Its permissions are those of any new file, as the user's mask of them allows.
int CreateDraft(const std::filesystem::path& path, std::filesystem::path& draft) {
    constexpr mode_t kAnyoneMay = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    constexpr int kTries = 8;
    for (int tries = 0; tries < kTries; ++tries) {
        draft = DraftName(path);
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kAnyoneMay);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

}  // namespace

FileRead ReadFileOrFault(const std::filesystem::path& path, std::size_t mostBytes) {
    const auto refused = [](std::string fault) { return FileRead{std::nullopt, std::move(fault)}; };
    const auto failed = [&refused] { return errno == ENOENT ? FileRead() : refused(std::strerror(errno)); };
    // Looked at before it is opened, since opening a device may already do something, and again after,
    // since something else may have taken its place in between.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno == ENOTDIR ? FileRead() : failed();
    if (std::string fault = FaultOf(status, mostBytes); !fault.empty()) return refused(std::move(fault));
    // Not held up by a pipe.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) return failed();
    if (std::string fault = FaultOf(status, mostBytes); !fault.empty()) return refused(std::move(fault));

    // A file that grows while it is read stops one byte beyond the bound, and is refused.
    std::string content(std::min(static_cast<std::size_t>(status.st_size), mostBytes) + 1, '\0');
    std::size_t size = 0;
    while (true) {
        if (size == content.size()) {
            if (size > mostBytes)
                return refused(fmt::format("it grows beyond what such a file can hold ({})", mostBytes));
            content.resize(std::min(2 * size, mostBytes + 1));
        }
        const ssize_t count = read(file.Get(), content.data() + size, content.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed();
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    content.resize(size);
    return {std::move(content), {}};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t mostBytes) {
    FileRead read = ReadFileOrFault(path, mostBytes);
    if (!read.fault.empty()) LogError("Cannot read {} : {}", path.string(), read.fault);
    return std::move(read.content);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::filesystem::path draft;
    Descriptor file(CreateDraft(path, draft));
    const bool isDrafted = file.Get() >= 0;
    if (isDrafted && WriteAll(file.Get(), content) && fsync(file.Get()) == 0 && file.Close() &&
        std::rename(draft.c_str(), path.c_str()) == 0)
        return true;

    LogError("Cannot write {} : {}", path.string(), std::strerror(errno));
    // Only a draft of its own: whatever was in the way is not this writer's to remove.
    if (isDrafted) unlink(draft.c_str());
    return false;
}

void RemoveStaleDrafts(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return;
    const std::time_t dayAgo = std::time(nullptr) - kDay;
    // By name within the open folder, so that each status is that of the entry itself, a link's as much.
    // Removing a name never follows a link, even one that took the draft's place meanwhile.
    const int descriptor = dirfd(entries.get());
    while (const dirent* entry = readdir(entries.get())) {
        struct stat status {};
        if (!IsDraftOf(entry->d_name, files) || fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(status.st_mode) || status.st_mtime > dayAgo) continue;
        if (unlinkat(descriptor, entry->d_name, 0) == 0)
            Log("Removed {}, which a stopped write left", (folder / entry->d_name).string());
    }
}

}  // namespace engine
