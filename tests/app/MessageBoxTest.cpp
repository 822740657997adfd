/*
 * Checks the words a player gets when the game cannot start, in English, Korean and Japanese, and
 * how long text is broken into lines. Real failures are provoked in a temporary folder, and Told
 * catches the exception and asks ToldToPlayer for each language.
 */
#include "app/MessageBox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "app/HomeLock.h"
#include "platform/Preferences.h"
#include "platform/RotatingFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class MessageBoxTest : public EngineTest {
protected:
    MessageBoxTest() { app::SetRefusalWords(); }

    /// What the box says of the failure that `fail` throws, by language.
    static std::map<std::string, std::string> Told(const std::function<void()>& fail) {
        std::map<std::string, std::string> told;
        try {
            fail();
            // Records the failure and goes on, so the caller then gets an empty map.
            ADD_FAILURE() << "nothing failed";
        } catch (const std::exception& failure) {
            for (const char* language : {"en", "ko", "ja"}) told[language] = app::ToldToPlayer(failure, language);
            // In English it is what the box said before the game had texts for it.
            std::string sentence = failure.what();
            // The cast keeps the argument within the range of toupper, whose result is undefined
            // for a negative char.
            sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
            EXPECT_EQ(told["en"], sentence + ".");
        }
        return told;
    }

    TemporaryFolder _folder;
};

TEST_F(MessageBoxTest, ARefusalIsToldInThePlayersLanguage) {
    const fs::path home = _folder.Path() / "home";
    app::HomeLock first(home);
    auto told = Told([&] { app::HomeLock second(home); });
    EXPECT_EQ(told["ko"], home.string() +
                              " 폴더에서 게임이 이미 실행 중이에요. 그 게임으로 돌아가거나, 그 게임을 닫고 다시 "
                              "시작해 주세요.");
    // Japanese has no text of its own here, so the English one is shown.
    EXPECT_EQ(told["ja"], told["en"]);
    EXPECT_THAT(told["en"], HasSubstr("Switch to it"));

    _folder.Write("file", "");
    ASSERT_EQ(mkfifo((_folder.Path() / "pipe").c_str(), 0644), 0);
    // Three things that cannot be used: a file where the home folder should be, a pipe for the
    // log, and a folder for the preferences.
    for (auto [unusable, named] :
         {std::pair<std::function<void()>, fs::path>{[&] { app::HomeLock taken(_folder.Path() / "file"); },
                                                     _folder.Path() / "file"},
          {[&] { platform::RotatingFile log(_folder.Path() / "pipe"); }, _folder.Path() / "pipe"},
          {[&] { platform::Preferences::Open(home); }, home}}) {
        told = Told(unusable);
        // A brace left in the text would be a slot that the path never filled.
        EXPECT_THAT(told["ko"], AllOf(HasSubstr(named.string()), HasSubstr("없어요"), testing::Not(HasSubstr("{"))));
    }
}

TEST(Wrapped, BreaksAtSpacesAndWithinAWordOnlyWhenItIsLongerThanALine) {
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"Cannot write the file.", "Cannot\nwrite the\nfile."},
        {"A  lot   of space", "A lot of\nspace"},
        {"One\ntwo three four", "One\ntwo three\nfour"},
        {"/a/very/long/path/to/it", "/a/very/lo\nng/path/to\n/it"},
        {"in /a/very/long/path", "in\n/a/very/lo\nng/path"},
        // A Korean letter takes two columns.
        {"게임이 이미 실행 중이에요", "게임이\n이미 실행\n중이에요"},
        {"파일을쓸수없어요", "파일을쓸수\n없어요"},
    };
    // The width is 10 columns: "write the" takes 9 and fits, while "Cannot write" would take 12
    // and breaks. Five Korean letters fill a line exactly.
    for (const auto& each : cases) EXPECT_EQ(app::Wrapped(each.text, 10), each.wrapped) << each.text;
}

}  // namespace
