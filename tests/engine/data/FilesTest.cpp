/*
 * Checks how files are read, replaced and cleared away in a real temporary folder, with links,
 * pipes, devices and folders among the plain files. Reads must keep to a size limit and say why
 * they failed, writes must replace a link rather than follow it, and the clean-up must remove old
 * drafts and nothing else. The fixture gives each test a folder of its own.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Files : public testing::Test {
protected:
    fs::path File(const std::string& name) const { return _folder.Path() / name; }
    void Write(const std::string& name, std::string_view text) const { _folder.Write(name, text); }
    std::string Text(const std::string& name) const { return engine::ReadFile(File(name)).value_or("no file"); }

private:
    TemporaryFolder _folder;
};

TEST_F(Files, OnlyARegularFileOfItsSizeIsRead) {
    Write("four", "1234");
    fs::create_directory(File("folder"));
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so a reader
    // that did not look at the kind first could hang here.
    ASSERT_EQ(mkfifo(File("pipe").c_str(), 0644), 0);
    // A device reports no useful size and this one never ends, so reading until the end would not
    // stop.
    fs::create_symlink("/dev/zero", File("endless"));
    fs::create_symlink(File("four"), File("link"));
    Write("huge", "");
    fs::resize_file(File("huge"), std::uintmax_t{16} * engine::kMegabyte);

    struct Case {
        const char* file;
        std::size_t mostBytes;
        std::optional<std::string> content;
        const char* fault;
    };
    // A limit equal to the size is enough, and a missing file gives no content but no fault
    // either. The /proc path is absolute, so joining it to the folder yields that path alone; such
    // a file reports a size of 0 and still has text, which shows only while it is read.
    const Case cases[] = {
        {"four", 4, "1234", ""},
        {"link", 4, "1234", ""},
        {"missing", 4, std::nullopt, ""},
        {"four", 3, std::nullopt, "more than such a file can hold (3)"},
        {"huge", engine::kMegabyte, std::nullopt, "more than such a file can hold"},
        {"folder", 4, std::nullopt, "it is a folder"},
        {"pipe", 4, std::nullopt, "it is a pipe"},
        {"endless", 4, std::nullopt, "it is a device"},
        {"/proc/self/status", 16, std::nullopt, "it grows beyond what such a file can hold (16)"},
    };
    for (const Case& each : cases) {
        const engine::FileRead read = engine::ReadFileOrFault(File(each.file), each.mostBytes);
        EXPECT_EQ(read.content, each.content) << each.file;
        EXPECT_THAT(read.fault, HasSubstr(each.fault)) << each.file;
        // Needed because an empty substring is found in any text: without this line a fault where
        // none is expected would pass.
        EXPECT_EQ(read.fault.empty(), std::string_view(each.fault).empty()) << each.file;
    }
}

TEST_F(Files, AWriteNeverGoesThroughALinkAndReplacesOneWhereTheFileWas) {
    Write("outside", "the player's");
    // Where a draft used to be written, and where the file is.
    fs::create_symlink(File("outside"), File(fmt::format("save.{}.tmp", getpid())));
    fs::create_symlink(File("outside"), File("save"));

    EXPECT_TRUE(engine::WriteFileAtomically(File("save"), "new"));
    EXPECT_EQ(Text("outside"), "the player's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File("save"))));
    EXPECT_EQ(Text("save"), "new");
    // As any new file is, rather than kept from others as a temporary file would be.
    const mode_t mask = umask(0);
    // The mask can be read only by setting another, so it is put back at once. With a mask of 022
    // the file must come out as 0644.
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(File("save")).permissions()), 0666 & ~mask);
    EXPECT_EQ(std::distance(fs::directory_iterator(File("")), {}), 3) << "no draft is left";
}

TEST_F(Files, OnlyTheOldDraftsOfTheFilesNamedThatAreRegularFilesAreRemovedAndNoLinkIsFollowed) {
    // As a kill leaves a draft: a day and an hour ago.
    auto age = [this](const std::string& name, int hours) {
        const timespec then{std::time(nullptr) - std::time_t{hours} * 60 * 60, 0};
        const timespec times[2] = {then, then};
        // Ages a link itself and not the file it leads to. Creating or writing a file sets its
        // times anew, so this has to come last.
        ASSERT_EQ(utimensat(AT_FDCWD, File(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    Write("outside", "the player's");
    // Old enough to be removed, should the clean-up follow the link to it.
    age("outside", 25);
    struct Planted {
        const char* name;
        const char* kind;
        int hours;
        bool goes;
    };
    // Only the first two rows go: a listed name, a process number above 0, 16 lowercase
    // hexadecimal digits and the ending, more than a day old. The others mostly miss one of these,
    // such as 23 hours instead of 25, 15 digits instead of 16, or "profile", which is not the
    // listed "profile.json".
    const Planted planted[] = {
        {"save.4321.0123456789abcdef.tmp", "file", 25, true},
        {"profile.json.7.fedcba9876543210.tmp", "file", 24 * 400, true},
        {"save.4321.1123456789abcdef.tmp", "file", 23, false},
        {"save.4321.2123456789abcdef.tmp", "file", 0, false},
        {"save", "file", 25, false},
        {"save.tmp", "file", 25, false},
        {"save.4321.tmp", "file", 25, false},
        {"save.4321.0123456789ABCDEF.tmp", "file", 25, false},
        {"save.4321.0123456789abcde.tmp", "file", 25, false},
        {"save.game.0123456789abcdef.tmp", "file", 25, false},
        {"save.4321.0123456789abcdef.tmp.1", "file", 25, false},
        {"link.4321.0123456789abcdef.tmp", "link", 25, false},
        {"pipe.4321.0123456789abcdef.tmp", "pipe", 25, false},
        {"folder.4321.0123456789abcdef.tmp", "folder", 25, false},
        // Drafts of files that the caller does not write there, which may be somebody else's.
        {"notes.txt.4242.00000000deadbeef.tmp", "file", 48, false},
        {"profile.4321.0123456789abcdef.tmp", "file", 25, false},
        {"my.save.4321.0123456789abcdef.tmp", "file", 25, false},
        {"save.0.0123456789abcdef.tmp", "file", 25, false},
    };
    for (const Planted& each : planted) {
        const std::string_view kind = each.kind;
        if (kind == "file") Write(each.name, "a draft");
        if (kind == "link") fs::create_symlink(File("outside"), File(each.name));
        if (kind == "pipe") {
            EXPECT_EQ(mkfifo(File(each.name).c_str(), 0644), 0);
        }
        if (kind == "folder") fs::create_directory(File(each.name));
        age(each.name, each.hours);
    }

    // The link, the pipe and the folder are listed as well, so that nothing but their kind can
    // keep them.
    engine::RemoveStaleDrafts(File(""), {"save", "profile.json", "link", "pipe", "folder"});
    for (const Planted& each : planted)
        EXPECT_EQ(fs::exists(fs::symlink_status(File(each.name))), !each.goes) << each.name;
    EXPECT_EQ(Text("outside"), "the player's");
    // A folder that does not exist must be passed over without an exception.
    engine::RemoveStaleDrafts(File("missing"), {"save"});
}

}  // namespace
