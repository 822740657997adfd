#include "foundation/data/DataCache.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

/// An index and its files.
struct Copy {
    std::string index;
    DataCache::Files files;
};

const Copy kOld = {R"({"FileName":["A.json"]})", {{"A.json", "old"}}};
const Copy kNew = {R"({"FileName":["A.json","B.json"]})", {{"A.json", "new"}, {"B.json", "new"}}};

/// Keeps even root from renaming or removing a file, as long as it stands.
class Immutable {
public:
    explicit Immutable(const fs::path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        _isSet = _descriptor >= 0 && Change(FS_IMMUTABLE_FL, 0);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        if (_isSet) Change(0, FS_IMMUTABLE_FL);
        if (_descriptor >= 0) close(_descriptor);
    }

    /// Where the file system or the user's rights allow it.
    bool IsSet() const { return _isSet; }

private:
    bool Change(int set, int cleared) const {
        int flags = 0;
        if (ioctl(_descriptor, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = (flags | set) & ~cleared;
        return ioctl(_descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int _descriptor;
    bool _isSet = false;
};

class Cache : public testing::Test {
protected:
    /// Writes a copy into a folder of the cache, with its index inside or not.
    void Lay(const std::string& place, const Copy& copy, bool withIndex = true) const {
        for (const auto& [name, text] : copy.files) folder.Write(fs::path(place) / name, text);
        if (withIndex) folder.Write(fs::path(place) / DataCache::kIndexFile, copy.index);
    }

    /// Whether a start finds wholly one copy: "old", "new" or "neither".
    std::string Found() const {
        const auto holds = [this](const Copy& copy) {
            return cache.ReadIndex() == copy.index && std::ranges::all_of(copy.files, [this](const auto& file) {
                       return cache.Read(file.first) == file.second;
                   });
        };
        return holds(kOld) ? "old" : holds(kNew) ? "new" : "neither";
    }

    /// What a start leaves beside the copy in place.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder folder;
    DataCache cache{folder.Path(), "en"};
};

TEST_F(Cache, ASwapThatCannotRenameLeavesTheOldCopyWholeUntilItCan) {
    ASSERT_TRUE(cache.Replace(kOld.index, kOld.files));
    {
        const Immutable stuck(folder.Path() / "en");
        if (!stuck.IsSet()) GTEST_SKIP() << "The file system cannot make a folder immutable";
        EXPECT_FALSE(cache.Replace(kNew.index, kNew.files));
        EXPECT_EQ(Found(), "old");
        cache.Recover();
        EXPECT_EQ(Found(), "old");
    }
    cache.Recover();
    EXPECT_EQ(Found(), "new");
    EXPECT_THAT(Names(), testing::ElementsAre("Init.json", "en"));
}

/// A start after a stop or a power cut in the middle of a replacement, with the copies where it left them.
/// The index beside the folders is still the old one: it changes only once the new copy is in place.
TEST_F(Cache, AStartFindsWhollyTheOldCopyOrTheNewOne) {
    const struct {
        const char* state;
        bool isNewReadable;
        bool isNewStuck;
        const char* found;
    } kStates[] = {
        {"a stop between the two renames", true, false, "new"},
        {"a new copy that cannot be renamed into place", true, true, "old"},
        {"a power cut that left the new copy without its index", false, false, "old"},
    };
    for (const auto& [state, isNewReadable, isNewStuck, found] : kStates) {
        SCOPED_TRACE(state);
        fs::remove_all(folder.Path() / "en");
        folder.Write(DataCache::kIndexFile, kOld.index);
        Lay("en.old", kOld, false);
        Lay("en.new", kNew, isNewReadable);
        {
            std::optional<Immutable> stuck;
            if (isNewStuck) stuck.emplace(folder.Path() / "en.new");
            if (stuck && !stuck->IsSet()) GTEST_SKIP() << "The file system cannot make a folder immutable";
            cache.Recover();
            EXPECT_EQ(Found(), found);
            // One that cannot is tried again at the next start.
            std::vector<std::string> left = {"Init.json", "en"};
            if (isNewStuck) left.emplace_back("en.new");
            EXPECT_EQ(Names(), left);
        }
        fs::remove_all(folder.Path() / "en.new");
    }
}

TEST_F(Cache, TheIndexOfACopyJustPutInPlaceIsItsOwnAndThatOfAnEarlierCacheIsKept) {
    // As the cache has always been kept, and as a start leaves it.
    folder.Write(DataCache::kIndexFile, kOld.index);
    Lay("en", kOld, false);
    EXPECT_EQ(Found(), "old");

    // As a stop just after the new copy took its place leaves it.
    Lay("en", kNew);
    EXPECT_EQ(Found(), "new");
    cache.Recover();
    EXPECT_EQ(Found(), "new");
    EXPECT_EQ(engine::ReadFile(folder.Path() / DataCache::kIndexFile), kNew.index);
    EXPECT_FALSE(fs::exists(folder.Path() / "en" / DataCache::kIndexFile));
}

}  // namespace
