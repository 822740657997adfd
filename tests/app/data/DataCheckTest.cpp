/*
 * Runs the data checks on the built tables in English and Korean, and shows that the checks
 * themselves notice mistakes. Tests load a `DataCheck`, hand it to the check functions, which add
 * their messages to `faults`, and then read that list. The two tests over both languages want it
 * empty, while the two that plant mistakes change loaded rows before the checks run and look for
 * the matching messages. The remaining tests build scenes, templates and rigs, and walk the stages
 * of the chapters.
 */
#include "DataCheck.h"
#include "app/Components.h"
#include "battle/stages/StageSystem.h"
#include "engine/assets/Assets.h"
#include "engine/draw/rig/Rig.h"
#include "support/EngineTest.h"

using engine::Json;
using testing::Contains;
using testing::StartsWith;

namespace {

// GoogleTest makes a new fixture for each test, so the components are registered before the test's
// body starts.
class DataCheckTest : public EngineTest {
protected:
    DataCheckTest() { app::RegisterGameComponents(Registry()); }

    // Reads the tables from the build folder, not from the source tree, so they must have been
    // built first.
    static DataCheck Load(const char* language = "en") { return DataCheck(BuildFolder() / "data" / language); }

    // Records and rules are checked on the English tables alone, the wording on both. What differs
    // between the languages is left to the comparison, whose message for an untranslated name is
    // expected in the English list below.
    static void ApplyRules(DataCheck& english, DataCheck& korean) {
        for (auto rules : {CheckRecords, CheckRules, CheckWording}) rules(english);
        CheckWording(korean);
        CheckTranslation(english, korean);
    }
};

TEST_F(DataCheckTest, EveryReferenceHoldsInBothLanguages) {
    for (const char* language : {"en", "kr"}) {
        DataCheck check = Load(language);
        FollowTableReferences(check);
        FollowSourceReferences(check, SOURCE_FOLDER);
        CheckTexts(check);
        // ADD_FAILURE does not end the test, so one run lists the faults of both languages.
        for (const std::string& fault : check.faults) ADD_FAILURE() << language << ": " << fault;
    }
}

TEST_F(DataCheckTest, EveryRuleHoldsInBothLanguages) {
    DataCheck english = Load("en"), korean = Load("kr");
    ApplyRules(english, korean);
    for (const std::string& fault : english.faults) ADD_FAILURE() << "en: " << fault;
    for (const std::string& fault : korean.faults) ADD_FAILURE() << "kr: " << fault;
}

// Plants the faults together and runs the rules once, so no planted value may hide the message of
// another.
TEST_F(DataCheckTest, ABrokenRuleIsNamedByItsFileAndRow) {
    const struct {
        const char* file;
        // A negative row means the last one, whatever the table's length.
        int row;
        const char* field;
        Json value;
        // Only the beginning of the message, since it is compared as a prefix.
        const char* problem;
    } faults[] = {
        {"EnemyData.json", 1, "HP", 5, "HP is no field"},
        {"EnemyData.json", 2, "stageCategories", 1, "stageCategories disagrees"},
        {"BossData.json", 0, "BossHp", 0, "BossHp is not above 0"},
        {"AnimalData.json", 4, "grade", 7, "grade is not from 0 to 3"},
        {"HomeObjectData.json", 7, "index", 99, "index should be 7"},
        {"PilotData.json", 1, "animalIndex", 1, "animalIndex is not of the top grade"},
        {"ElementData.json", 5, "index", 6, "no reward and no combining yields it"},
        {"MergeData.json", -1, "damage", 1, "is not clearly stronger"},
        {"MergeTypeData.json", 3, "BulletIndex", 2, "BulletIndex is an earlier row's"},
        {"SpaceshipData.json", 0, "crewSeat", 3, "the ship has fewer seats"},
        {"VariableData.json", 2, "var_Value", 0, "a starter must"},
        {"QuestData.json", 0, "questValue", 3, "the tutorial cannot complete it"},
        {"QuestData.json", 1, "missionSubject", "Merge %d times", "missionSubject needs a %d exactly"},
        {"MissionData.json", 0, "questType", 1, "the types have changed their order"},
        {"ShopData.json", 12, "unit", 1, "is not the advert product"},
        {"BuffData.json", 0, "buffValue", 777, "buffDescription says"},
        {"SpaceshipData.json", 1, "shipName", "도토리호", "shipName is not translated"},
    };
    DataCheck english = Load("en"), korean = Load("kr");
    // This message has no row: it is about a picture that no row uses. Renaming the last piece of
    // furniture sets its picture free.
    std::vector<testing::Matcher<std::string>> expected{StartsWith("HomeObjectData.json: no name is")};
    english.Rows("HomeObjectData.json").back()["name"] = "no_picture";
    for (const auto& [file, row, field, value, problem] : faults) {
        std::vector<Json>& rows = english.Rows(file);
        const std::size_t position = row < 0 ? rows.size() - 1 : row;
        rows.at(position)[field] = value;
        // The 99 planted as index, for example, must give "HomeObjectData.json, row 7: index
        // should be 7".
        expected.push_back(StartsWith(fmt::format("{}, row {}: {}", file, position, problem)));
    }
    ApplyRules(english, korean);
    // Contains allows further messages, since one planted value may break several rules.
    for (const auto& fault : expected) EXPECT_THAT(english.faults, Contains(fault));
}

TEST_F(DataCheckTest, EverySceneTemplateAndRigCanBeBuilt) {
    const std::vector<std::string> scenes = engine::ListAssets("scenes", ".json");
    // With an empty list the loop below would pass without checking a scene.
    ASSERT_THAT(scenes, Contains("GameScene"));
    for (const std::string& scene : scenes) EXPECT_NO_THROW(engine::Scene::Check(scene));
    // Its controller points at the flames that each grade adds, so it is checked through the grades.
    const engine::Template fighterBase = engine::Template::Find("garage/fighters/Fighter");
    for (const engine::Template& each : engine::Template::All()) {
        if (each == fighterBase) continue;
        EXPECT_NO_THROW(each.Check());
    }
    for (const std::string& rig : engine::Rig::Ids()) EXPECT_NO_THROW(engine::Rig::Find(rig));
}

TEST_F(DataCheckTest, APlantedFaultIsNamedByItsFileAndRow) {
    struct Fault {
        const char* file;
        int row;
        const char* field;
        Json value;
    };
    const Fault faults[] = {{"StageData2.json", 321, "StageBoss", 77},
                            {"EnemyData.json", 4, "Name", "nobody"},
                            {"AnimalData.json", 2, "index", 999},
                            {"HomeObjectData.json", 9, "name", "no_picture"},
                            {"QuestData.json", 50, "questType", 6},
                            {"BuffData.json", 1, "index", 0},
                            {"Tutorial.json", 3, "tutorialDescription", "\U0001F680"},
                            {"ContentText.json", 5, "text", "<sprite=99>"}};
    DataCheck check = Load();
    // `at` throws when a table has become too short for its planted row.
    for (const Fault& fault : faults) check.Rows(fault.file).at(fault.row)[fault.field] = fault.value;
    // Leaves the constants in the sources that name text 923 without a row. The erased row must
    // lie after row 5, or the fault planted there would move up and be reported under another
    // number.
    std::erase_if(check.Rows("ContentText.json"), [](const Json& row) { return row.At("index") == Json(923); });

    FollowTableReferences(check);
    FollowSourceReferences(check, SOURCE_FOLDER);
    CheckTexts(check);
    for (const Fault& fault : faults)
        EXPECT_THAT(check.faults,
                    Contains(StartsWith(fmt::format("{}, row {}: {}", fault.file, fault.row, fault.field))));
    EXPECT_THAT(check.faults, Contains(testing::ContainsRegex("^src/.*:[0-9]+ names \"923\"")));
}

TEST_F(DataCheckTest, ChaptersAreLongAndVariedAndNeverGetEasier) {
    // In stages. As `lastBoss` starts at -1, the first boss must come by row 9, and after a boss
    // in row 9 the next one by row 19.
    constexpr int kLongestWaitForABoss = 10;
    DataCheck check = Load();
    for (int chapter = 0; chapter < StageSystem::StageCount; ++chapter) {
        const std::string file = fmt::format("StageData{}.json", chapter);
        const std::vector<Json>& stages = check.Rows(file);
        EXPECT_GE(stages.size(), 500u) << file;
        EXPECT_GE(check.Values(file, "StageEnemyPattern").all.size(), 40u) << file;
        // Starts at 1 because each stage is compared with the one before it.
        for (int stage = 1, lastBoss = -1; stage < std::ssize(stages); ++stage) {
            const Json &now = stages[stage], &before = stages[stage - 1];
            ASSERT_FALSE(now.At("StageEnemyPattern") == before.At("StageEnemyPattern")) << file << ", row " << stage;
            ASSERT_GE(now.At("StageFactor").AsFloat(), before.At("StageFactor").AsFloat()) << file << ", row " << stage;
            ASSERT_LE(stage - lastBoss, kLongestWaitForABoss) << file << ", row " << stage;
            // Set after the assertion, so that a boss's own row is still measured from the
            // previous boss.
            if (now.At("StageBoss").AsInt() >= 0) lastBoss = stage;
        }
    }
    // Each of the ten codes must occur in some attack pattern. A gap only adds a fault, so the
    // list is examined afterwards.
    check.RequireRange("the enemies' bullets", 20000, 20009, check.Values("AttackPattern.json", "missileCode"));
    EXPECT_THAT(check.faults, testing::IsEmpty());
}

}  // namespace
