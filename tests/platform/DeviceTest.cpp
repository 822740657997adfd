/*
 * Checks the platform's links, clock, date parser and log, each test by itself. Links go to a
 * recording opener, the clock advances with stepped frames, and the log is written into a
 * temporary folder where its size and last line can be read back. Paths that are not regular files
 * have to be refused before anything is written to them.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/GameLog.h"
#include "platform/RotatingFile.h"
#include "platform/WallClock.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace platform;
using testing::ElementsAre;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    // Replaces the real opener, so that nothing is launched and the addresses that pass the filter
    // can be compared.
    Device::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/$(x)", "mailto:a@b"})
        Device::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://a.example/$(x)", "mailto:a@b"));
    EXPECT_EQ(Device::OpenedUrls(), opened);
}

TEST_F(DeviceTest, ASetClockRunsWithTheFramesWhateverTheTimeScale) {
    engine::Time::SetScale(0.0f);
    // Frames before Set must not count towards the first second after it.
    Step(7);
    WallClock::Set(*DateTime::Parse("2024-02-28 23:59:59"));
    // At 60 frames a second, 59 leave the clock within its second and the next one turns it, here
    // into the leap day.
    Step(59);
    EXPECT_EQ(DateTime::From(WallClock::Now()).Text(), "2024-02-28 23:59:59");
    Step();
    EXPECT_EQ(DateTime::From(WallClock::Now()).Text(), "2024-02-29 00:00:00");
}

TEST_F(DeviceTest, OnlyRealMomentsParse) {
    // In turn: empty, a leap day in a common year, month 13, hour 24, no time, trailing text and
    // year 0.
    for (const char* text : {"", "2025-02-29 00:00:00", "2025-13-01 00:00:00", "2025-01-01 24:00:00", "2025-01-01",
                             "2025-01-01 00:00:00 PM", "0000-01-01 00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    for (const char* text : {"0001-01-01 00:00:01", "1969-12-31 23:59:59", "9999-12-31 23:59:59"})
        EXPECT_EQ(DateTime::From(DateTime::Parse(text).value()).Text(), text);
}

TEST_F(DeviceTest, TheLogIsBoundedAndKeepsItsErrors) {
    TemporaryFolder folder;
    GameLog::Open(folder.Path() / "game.log", engine::LogLevel::Error);
    engine::LogError("an error, on purpose");
    engine::Log("Not found sound : Beep");
    const int kLines = 20000;
    // Each number is padded to 200 characters, so the lines come to about 4,000,000 bytes, nearly
    // twice the limit checked below.
    for (int i = 1; i <= kLines; ++i) engine::Log("{:200}", i);

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2u * 1024 * 1024);
    EXPECT_TRUE(engine::ReadFile(folder.Path() / "game.log")->ends_with(" 20000\n"));
    EXPECT_LT(std::ssize(GameLog::Lines()), kLines);
    // The missing sound was logged with plain Log, yet it is kept among the errors.
    EXPECT_THAT(GameLog::Errors(), ElementsAre("an error, on purpose", "Not found sound : Beep"));
}

TEST_F(DeviceTest, TheLogIsWrittenOnlyIntoARegularFile) {
    TemporaryFolder folder;
    const auto file = [&folder](const char* name) { return folder.Path() / name; };
    folder.Write("outside", "the player's");
    std::filesystem::create_symlink(file("outside"), file("linked.log"));
    // A pipe that nobody reads would hold the game up; one that is read would take its lines away.
    ASSERT_EQ(mkfifo(file("unread.log").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(file("read.log").c_str(), 0644), 0);
    // Without O_NONBLOCK this open would wait for a writer that never comes.
    const int reader = open(file("read.log").c_str(), O_RDONLY | O_NONBLOCK);

    for (const char* name : {"linked.log", "unread.log", "read.log"})
        EXPECT_THROW(RotatingFile{file(name)}, engine::Error) << name;
    // The link was refused without its target being emptied or appended to.
    EXPECT_EQ(engine::ReadFile(file("outside")), "the player's");
    close(reader);
}

}  // namespace
