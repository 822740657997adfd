/*
 * Checks how the game fetches its data tables at the start, what it does when they are missing,
 * spoiled or not files at all, and that the cache in the home survives this. A folder stands in
 * for the server: the fixtures pass its path as --data-url, and the tests change files in it
 * between launches. The home stays the same across those launches, so a download made in one can
 * serve the next with the network off. The last test lays out the loading tips in two languages.
 */
#include "engine/data/Files.h"
#include "engine/ui/Label.h"
#include "foundation/text/TextManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/PipeInTheWay.h"

namespace {

namespace fs = std::filesystem;

/// A server that lacks one of the files that its index lists, until it is mended.
class Loading : public GameTest {
protected:
    static constexpr const char* kLacking = "EnemyData.json";

    // The file is moved out to the home, not deleted, so that Mend can copy it back. _served may
    // use Home() in its initializer because the base class is built before it.
    Loading() {
        fs::copy(BuildFolder() / "data", _served, fs::copy_options::recursive);
        fs::rename(_served / "en" / kLacking, Home() / kLacking);
        Launch({"--data-url", _served.string()});
    }

    void Mend() const { fs::copy_file(Home() / kLacking, _served / "en" / kLacking); }

    /// The files that come before the lacking one, and all of them with the one that ends a download.
    std::pair<int, int> Counts() const {
        const engine::Json index = engine::Json::Parse(*engine::ReadFile(_served / "en" / "Init.json"));
        const engine::Json::Array& files = index.At("FileName").AsArray();
        const auto lacking = std::ranges::find(files, engine::Json(kLacking));
        // If the lacking file were the fifth of twelve, this would give 4 and 13. A file that the
        // index does not list would give the full number, as find then returns the end.
        return {static_cast<int>(lacking - files.begin()), static_cast<int>(files.size()) + 1};
    }

private:
    fs::path _served = Home() / "served";
};

TEST_F(Loading, AFailedDownloadKeepsItsCountAndATryAgainGoesOnToTheGameOnce) {
    const auto [before, all] = Counts();
    ASSERT_GT(before, 0);
    Play("set user_read_prolog 1\nstart\nuntil 5 visible Object/Failed == true\nwait 1");
    EXPECT_EQ(Get("text Text/Count"), fmt::format("{} / {}", before, all));

    // The file is still gone, so the retry hides the popup, fails again and must end at the same
    // count rather than add to it.
    Play("tap Button/Yes\nexpect visible Object/Failed == false\nuntil 2 visible Object/Failed == true\nwait 1");
    EXPECT_EQ(Get("text Text/Count"), fmt::format("{} / {}", before, all));
    Mend();
    Play("tap Button/Yes\nuntil 5 scene == \"MainScene\"");
    const engine::Json::Array events = Get("events").AsArray();
    // Three attempts were made, two failed and one good, yet the event may be sent just once.
    EXPECT_EQ(std::ranges::count(events, engine::Json("funnel_login")), 1);
    Play(R"(expect pref user_read_prolog == 1
            expect errors contains "EnemyData.json")");
}

/// A server that answers nothing, so that the popup shows as soon as the scene does.
class Unreachable : public GameTest {
protected:
    Unreachable() { Launch({"--data-url", (Home() / "nowhere").string()}); }

    long Attempts() {
        const engine::Json::Array errors = Get("errors").AsArray();
        return std::ranges::count_if(
            errors, [](const engine::Json& line) { return line.AsString().find("Init.json") != std::string::npos; });
    }
};

TEST_F(Unreachable, APopupThatShowsThroughTheClearingOverlayTakesItsButton) {
    Play("set user_read_prolog 1\nstart\nuntil 5 visible Object/Failed == true\nwait 0.3");
    // Still within the loading scene's fade from black.
    ASSERT_LT(Get("time").AsDouble(), 2.9);
    ASSERT_EQ(Attempts(), 1);
    Play("tap Button/Yes\nwait 0.1");
    EXPECT_EQ(Attempts(), 2);
}

/// The baked data on a server of its own, which has once been downloaded into the cache.
class Downloaded : public GameTest {
protected:
    // Plays one good start so that the cache is full. The stored settings stay as well, so after a
    // Relaunch the tests need no more than start.
    Downloaded() {
        fs::copy(BuildFolder() / "data", _served, fs::copy_options::recursive);
        Relaunch();
        Play("set user_read_prolog 1\nset user_stage_type 0\nstart\nready");
    }

    void Relaunch() { Launch({"--data-url", _served.string()}); }
    fs::path Served(const std::string& file) const { return _served / "en" / file; }

private:
    fs::path _served = Home() / "served";
};

TEST_F(Downloaded, ATableThatItsReaderCouldNotUseIsRefusedAndTheCacheStillStartsTheGame) {
    // Each row swaps a piece of good text for one that still parses as JSON but that the table's
    // reader must refuse, such as a word for a number or a code of 0.
    const struct {
        const char* file;
        const char* good;
        const char* bad;
    } kSpoilings[] = {
        {"EnemyData.json", R"("Hp":20,)", R"("Hp":"x",)"},
        {"PilotData.json", R"("code":1,)", R"("code":0,)"},
        {"MergeData.json", R"("hp":40,)", R"("hp":0,)"},
        {"MergeTypeData.json", R"("Index":1,)", R"("Index":0,)"},
    };
    for (const auto& [file, good, bad] : kSpoilings) {
        SCOPED_TRACE(file);
        const std::string text = *engine::ReadFile(Served(file));
        // Stops the test when the table no longer holds the text, since the file would then be
        // served unspoiled.
        ASSERT_NE(text.find(good), std::string::npos);
        ASSERT_TRUE(engine::WriteFileAtomically(Served(file), engine::ReplaceAll(text, good, bad)));

        Relaunch();
        Play("start\nuntil 5 visible Object/Failed == true");
        EXPECT_THAT(Get("errors").Dump(), testing::HasSubstr(std::string(file) + " cannot be used"));
        EXPECT_EQ(engine::ReadFile(Home() / "en" / file), text);

        Relaunch();
        Play("network off\nstart\nready\nexpect errors == []");
        ASSERT_TRUE(engine::WriteFileAtomically(Served(file), text));
    }
}

/// The cached index and files, by their path in the home.
std::map<std::string, std::string> CachedFiles(const fs::path& home) {
    // The index lies beside the en folder, not in it. An entry of the folder that cannot be read
    // is kept with the word unreadable, so it still shows up when two of these maps are compared.
    std::map<std::string, std::string> files = {{"Init.json", *engine::ReadFile(home / "Init.json")}};
    for (const fs::directory_entry& file : fs::directory_iterator(home / "en"))
        files["en/" + file.path().filename().string()] = engine::ReadFile(file.path()).value_or("unreadable");
    return files;
}

TEST_F(Downloaded, ADownloadThatTheStartCouldNotUseLeavesTheWholeCacheAsItWas) {
    const std::map<std::string, std::string> before = CachedFiles(Home());
    // Changes the first file and the index, which come before the spoiled one, and a table that every
    // reader takes but the start does not.
    const engine::Json index = engine::Json::Parse(*engine::ReadFile(Served("Init.json")));
    const std::string first = index.At("FileName").AsArray().front().AsString();
    // BuffData.json has to come after a good file, or the download would have nothing new to throw
    // away.
    ASSERT_NE(first, "BuffData.json");
    // A newline at the end changes the bytes but not the JSON, so this file is accepted and would
    // show if it got into the cache.
    ASSERT_TRUE(engine::WriteFileAtomically(Served(first), *engine::ReadFile(Served(first)) + "\n"));
    ASSERT_TRUE(engine::WriteFileAtomically(Served("Init.json"), index.Dump()));
    ASSERT_TRUE(engine::WriteFileAtomically(Served("BuffData.json"), R"({"Array": []})"));

    Relaunch();
    Play("start\nuntil 5 visible Object/Failed == true");
    EXPECT_THAT(Get("errors").Dump(), testing::HasSubstr("BuffData.json cannot be used"));
    EXPECT_EQ(CachedFiles(Home()), before);
    EXPECT_FALSE(fs::exists(Home() / "en.draft") || fs::exists(Home() / "en.new"));

    Relaunch();
    Play("network off\nstart\nready\nexpect errors == []");
}

TEST_F(Downloaded, AnIndexComesWithAllItsFilesOrNotAtAll) {
    // A new file that the cache cannot take where the old copy lies.
    engine::Json index = engine::Json::Parse(*engine::ReadFile(Served("Init.json")));
    index["FileName"].AsArray().emplace_back("Extra.json");
    ASSERT_TRUE(engine::WriteFileAtomically(Served("Init.json"), index.Dump()));
    ASSERT_TRUE(engine::WriteFileAtomically(Served("Extra.json"), R"({"Array": []})"));
    // A folder that is not empty cannot be replaced by renaming a file over it, so the new file
    // cannot simply be put in its place.
    fs::create_directories(Home() / "en" / "Extra.json" / "in the way");

    Relaunch();
    Play("start\nready");
    Relaunch();
    Play("network off\nstart\nready\nexpect errors == []");
    // Both must be new: the index alone would name a file that the offline start cannot find.
    EXPECT_EQ(engine::ReadFile(Home() / "Init.json"), index.Dump());
    EXPECT_EQ(engine::ReadFile(Home() / "en" / "Extra.json"), R"({"Array": []})");
}

TEST_F(Downloaded, WhatIsNoFileInTheDataFolderIsRefusedAtOnceAndAgainByTheRetry) {
    const std::map<std::string, std::string> before = CachedFiles(Home());
    const struct {
        const char* file;
        bool isPipe;
        const char* fault;
    } kThings[] = {
        {"Init.json", true, "it is a pipe"},
        {"EnemyData.json", true, "it is a pipe"},
        {"EnemyData.json", false, "it is a device"},
    };
    for (const auto& [file, isPipe, fault] : kThings) {
        SCOPED_TRACE(fault + std::string(" at ") + file);
        const std::string text = *engine::ReadFile(Served(file));
        std::optional<PipeInTheWay> pipe;
        if (isPipe) {
            pipe.emplace(Served(file));
        } else {
            // The name must be free before a link can be made. Reading /dev/zero never ends, so a
            // loader that read it whole would hang.
            fs::remove(Served(file));
            fs::create_symlink("/dev/zero", Served(file));
        }

        Relaunch();
        Play(R"(start
                until 5 visible Object/Failed == true
                tap Button/Yes
                wait 0.5
                until 5 visible Object/Failed == true)");
        // Opening a pipe to read normally waits for a writer, so the refusal has to come from
        // looking at the kind of file first.
        EXPECT_FALSE(pipe && pipe->WasOpened());
        // Once at the start, and once more at the retry.
        const std::string refusal = fmt::format("{} : {}", file, fault);
        const engine::Json::Array errors = Get("errors").AsArray();
        EXPECT_EQ(
            std::ranges::count_if(
                errors, [&](const engine::Json& line) { return line.AsString().find(refusal) != std::string::npos; }),
            2)
            << Get("errors").Dump();
        EXPECT_EQ(CachedFiles(Home()), before);

        pipe.reset();
        fs::remove(Served(file));
        ASSERT_TRUE(engine::WriteFileAtomically(Served(file), text));
    }
    Relaunch();
    Play("start\nready\nexpect errors == []");
}

/// How many words a label's last line holds, when it has more than one line.
int WordsOnTheLastOfLines(const engine::Label& label) {
    const std::vector<engine::PlacedCharacter>& characters = label.LaidOut().characters;
    // Text on one line gives 0, so a tip of a single word does not count as a word left alone.
    if (characters.empty() || characters.front().position.y == characters.back().position.y) return 0;
    int words = 0;
    bool isInWord = false;
    for (const engine::PlacedCharacter& character : characters) {
        if (character.position.y != characters.back().position.y) continue;
        const bool isBlank = character.codePoint == ' ' || character.codePoint == '\n';
        // Adds one at the first character of a word: a last line that reads "of it" gives 2, at
        // the o and at the i.
        words += !isBlank && !isInWord;
        isInWord = !isBlank;
    }
    return words;
}

using LeavingTips = GameTest;

TEST_F(LeavingTips, NoneLeavesItsLastWordOnALineOfItsOwn) {
    constexpr int kFirstTipText = 2301;
    constexpr int kTipCount = 6;
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        Launch({"--language", language});
        Play("set user_read_prolog 1\nstart\nuntil 9 scene == \"LoadScene\"\nwait 1");
        engine::Handle<engine::Label> tip;
        for (const auto& label : engine::Scene::Root().FindAllInChildren<engine::Label>(engine::Search::All))
            if (label->Node().Name() == "Tip") tip = label;
        ASSERT_TRUE(tip);
        // The texts 2301 to 2306 are put in turn into the scene's own label, so that its real
        // layout decides where the lines break. An empty text would give 0 words and pass, hence
        // the check for it.
        for (int id = kFirstTipText; id < kFirstTipText + kTipCount; ++id) {
            tip->SetText(TextManager::GetInstance()->GetLocalizeText(id));
            ASSERT_FALSE(tip->Text().empty()) << id;
            EXPECT_NE(WordsOnTheLastOfLines(*tip), 1) << tip->Text();
        }
    }
}

}  // namespace
