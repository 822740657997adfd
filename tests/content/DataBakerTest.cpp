/*
 * Runs the baker as a separate process over small input folders and compares the JSON that it
 * writes, or the message that it fails with. Each test hands Bake its own files, which join a
 * shared minimum of one table and its English and Korean texts. Bake has to come before Baked,
 * which reads from the output folder of the latest run.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Command.h"

namespace {

namespace fs = std::filesystem;

class DataBaker : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    ~DataBaker() override { fs::remove_all(_folder); }

    // The files are taken by value, so a test can bake its own map, change one entry and bake
    // again.
    CommandResult Bake(Files files) {
        // Merging keeps the entry that is already there, so a test that brings its own
        // "texts/en/a.json" replaces the default one.
        files.merge(Files{{"tables/Pets.json", R"([{"name": "@cat"}])"},
                          {"texts/en/a.json", R"({"10": "Ten", "9": "Nine", "cat": "Cat"})"},
                          {"texts/kr/a.json", R"({"10": "십", "9": "구", "cat": "고양이"})"}});
        // Starting from nothing keeps the input and output of an earlier bake in the same test out
        // of this one.
        fs::remove_all(_folder);
        for (const auto& [name, text] : files) {
            fs::create_directories((_folder / name).parent_path());
            std::ofstream(_folder / name) << text;
        }
        return RunCommand(DATA_BAKER " " + _folder.string() + " " + (_folder / "out").string());
    }

    // A file that was not written reads as empty text, so a comparison fails rather than throws.
    std::string Baked(const std::string& file) const {
        std::ifstream in(_folder / "out" / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path _folder = fs::temp_directory_path() / ("velmora-data-" + std::to_string(getpid()));
};

TEST_F(DataBaker, WritesAFolderForEachLanguage) {
    ASSERT_TRUE(Bake({{"tables/One.json", R"({"names": ["@cat", "dog"]})"}}).succeeded);
    EXPECT_EQ(Baked("en/Init.json"), R"({"FileName":["ContentText.json","One.json","Pets.json"]})");
    // Numbered texts are ordered as numbers, 9 before 10, though "10" sorts first as text. The key
    // "cat" is no number and is left out here; it only fills in "@cat".
    EXPECT_EQ(Baked("en/ContentText.json"), R"({"index":[9,10],"text":["Nine","Ten"]})");
    EXPECT_EQ(Baked("en/One.json"), R"({"names":["Cat","dog"]})");
    EXPECT_EQ(Baked("kr/Pets.json"), R"({"Array":[{"name":"고양이"}]})");
}

TEST_F(DataBaker, ExpandsCurvesIntoRows) {
    ASSERT_TRUE(
        Bake({{"tables/A.json", R"([{"repeat": 4, "n": {"through": [[0, 10], [2, 1000]]}}, {"n": 7}])"},
              {"tables/B.json", R"([{"repeat": 2, "i": {"step": 1}, "v": {"growth": 1.26, "digits": 2, "decimals": 1},
                                             "each": [{"v": 1}, {"v": 100, "top": true}]}])"}})
            .succeeded);
    // The curve multiplies evenly between its points: from 10 at row 0 to 1000 at row 2 is ten
    // times a row, so row 1 is 100. Row 3 lies past the last point and keeps 1000.
    EXPECT_EQ(Baked("en/A.json"), R"({"Array":[{"n":10},{"n":100},{"n":1000},{"n":1000},{"n":7}]})");
    // Each entry of "each" gets both rows, with the step starting again at 0. The second row grows
    // by 1.26 and is rounded: 1.26 becomes 1.3, and 126 becomes 130 at two digits.
    EXPECT_EQ(Baked("en/B.json"),
              R"({"Array":[{"i":0,"v":1},{"i":1,"v":1.3},{"i":0,"v":100,"top":true},{"i":1,"v":130,"top":true}]})");
}

TEST_F(DataBaker, MakesAChapterFromLineUps) {
    Files files{{"tables/MovementGroupData.json", R"({"Array": [{"Name": "Loop", "Index": 7}]})"},
                {"chapters/line-ups.json", R"([
                    {"name": "Late", "waves": [{"at": 1, "enemies": "a.b", "every": 1, "flight": "Loop"}]},
                    {"name": "Early", "waves": [{"at": 1, "enemies": "a", "every": 1, "flight": "Loop"}]}])"},
                {"chapters/0.json", R"({"stages": 4, "factor": {"from": 100, "step": 100}, "experience": 5,
                    "cast": {"a": {"kind": 3, "from": 0}, "b": {"kind": 4, "from": 2}},
                    "bossEvery": 2, "bosses": [{"Index": 1, "from": 0, "BossHp": 50}]})"}};
    ASSERT_TRUE(Bake(files).succeeded);
    // "Late" needs enemy b, who joins at stage 2, so stages 0 and 1 can only take "Early", which
    // is line-up 1. With a boss every 2 stages, the fights fall on stages 1 and 3.
    EXPECT_THAT(Baked("en/StageData0.json"),
                testing::HasSubstr(R"("StageEnemyPattern":[1,1,0,1],"StageBoss":[-1,1,-1,10003])"));
    EXPECT_THAT(Baked("en/EnemyGroup.json"), testing::HasSubstr(R"("Enemy0":3,"Enemy1":-1,"Enemy2":4,"Enemy3":-1)"));
    // The factor is 100 at stage 0 and grows by 100 a stage, as a percentage: 50 health becomes
    // 100 at stage 1 (200) and 200 at stage 3 (400). The same boss therefore needs a second row,
    // under an index of its own.
    EXPECT_EQ(Baked("en/BossData.json"), R"({"Array":[{"Index":1,"BossHp":100,"stageCategories":0},)"
                                         R"({"Index":10003,"BossHp":200,"stageCategories":-1}]})");

    files["tables/MovementGroupData.json"] = R"({"Array": []})";
    EXPECT_THAT(Bake(files).output, testing::HasSubstr(R"(line-ups.json: line-up "Late": no flight is named "Loop")"));
}

TEST_F(DataBaker, RefusesAChapterThatCouldNotBePlayed) {
    const std::string chapter = R"({"stages": 2, "factor": 100, "experience": 5, "cast": {"a": {"kind": 0, "from": 0}},
        "bossEvery": 2, "bosses": [{"Index": 0, "from": 0, "BossHp": 50}],
        "lineUps": [{"name": "Only", "waves": [{"at": 1, "enemies": "aa", "every": 1, "flight": "Loop"},
                                               {"at": 5, "enemies": "a", "every": 1, "flight": "Loop"}]}]})";
    struct Case {
        std::string sound, mistaken, message;
    };
    // Each case swaps one piece of a sound chapter for a mistake, so the refusal can only come
    // from that piece. The sound text must occur in the chapter, or replace throws; its first
    // occurrence is the one changed.
    for (const Case& each : {Case{R"("aa")", R"("az")", "nobody plays 'z'"},
                             {R"("aa")", R"("aaaaaaaaaa")", "at most 9 places"},
                             {R"("at": 5)", R"("at": 0)", "in the order of their times"},
                             {R"("bossEvery": 2)", R"("bossEvery": 0)", "must be 1 or more"},
                             {R"("Only")", R"("Only", "from": 1)", "no line-up is open at stage 0"},
                             {R"("BossHp": 50)", R"("BossHp": 3e9)", "too large"}}) {
        std::string text = chapter;
        text.replace(text.find(each.sound), each.sound.size(), each.mistaken);
        const CommandResult result =
            Bake({{"tables/MovementGroupData.json", R"({"Array": [{"Name": "Loop", "Index": 7}]})"},
                  {"chapters/line-ups.json", "[]"},
                  {"chapters/0.json", text}});
        EXPECT_FALSE(result.succeeded) << each.mistaken;
        EXPECT_THAT(result.output, testing::AllOf(testing::HasSubstr("0.json"), testing::HasSubstr(each.message)));
    }
}

TEST_F(DataBaker, NamesTheFileOfAMistake) {
    // The first two cases clash with the default texts: "cat" is defined twice in English, and 11
    // exists only in Korean. The growth case passes the largest int by one, as row 31 is 2 to the
    // power 31, or 2147483648. A curve through 0 is refused too, since no factor leads from 0 to
    // 5.
    for (auto [file, text] : {std::pair{"texts/en/b.json", R"({"cat": "Again"})"},
                              {"texts/kr/b.json", R"({"11": "Only here"})"},
                              {"texts/en/a.json", R"({"10": "", "9": "", "cat": "", "9": ""})"},
                              {"tables/Bad.json", R"([{"name": "@nobody"}])"},
                              {"tables/Bad.json", R"([{"repeat": 2, "cost": {"grwoth": 2}}])"},
                              {"tables/Bad.json", R"([{"repeat": 32, "cost": {"from": 1, "growth": 2}}])"},
                              {"tables/Bad.json", R"([{"repeat": 0}])"},
                              {"tables/Bad.json", R"([{"repeat": 2, "cost": {"through": [[0, 0], [1, 5]]}}])"},
                              {"tables/Bad.json", R"([{"repeat": 2, "cost": {"through": [[0, 1]], "growth": 2}}])"},
                              {"tables/Bad.json", "[{"}}) {
        const CommandResult result = Bake({{file, text}});
        EXPECT_FALSE(result.succeeded) << text;
        EXPECT_THAT(result.output, testing::HasSubstr(file));
    }
}

}  // namespace
