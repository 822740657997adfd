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

class DataCheckTest : public EngineTest {
protected:
    DataCheckTest() { app::RegisterGameComponents(Registry()); }

    static DataCheck Load(const char* language = "en") { return DataCheck(BuildFolder() / "data" / language); }
};

TEST_F(DataCheckTest, EveryReferenceHoldsInBothLanguages) {
    for (const char* language : {"en", "kr"}) {
        DataCheck check = Load(language);
        FollowTableReferences(check);
        FollowSourceReferences(check, SOURCE_FOLDER);
        CheckTexts(check);
        for (const std::string& fault : check.faults) ADD_FAILURE() << language << ": " << fault;
    }
}

TEST_F(DataCheckTest, EverySceneTemplateAndRigCanBeBuilt) {
    const std::vector<std::string> scenes = engine::ListAssets("scenes", ".json");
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
    for (const Fault& fault : faults) check.Rows(fault.file).at(fault.row)[fault.field] = fault.value;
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
    constexpr int kLongestWaitForABoss = 10;
    DataCheck check = Load();
    for (int chapter = 0; chapter < StageSystem::StageCount; ++chapter) {
        const std::string file = fmt::format("StageData{}.json", chapter);
        const std::vector<Json>& stages = check.Rows(file);
        EXPECT_GE(stages.size(), 500u) << file;
        EXPECT_GE(check.Values(file, "StageEnemyPattern").all.size(), 40u) << file;
        for (int stage = 1, lastBoss = -1; stage < std::ssize(stages); ++stage) {
            const Json &now = stages[stage], &before = stages[stage - 1];
            ASSERT_FALSE(now.At("StageEnemyPattern") == before.At("StageEnemyPattern")) << file << ", row " << stage;
            ASSERT_GE(now.At("StageFactor").AsFloat(), before.At("StageFactor").AsFloat()) << file << ", row " << stage;
            ASSERT_LE(stage - lastBoss, kLongestWaitForABoss) << file << ", row " << stage;
            if (now.At("StageBoss").AsInt() >= 0) lastBoss = stage;
        }
    }
    check.RequireRange("the enemies' bullets", 20000, 20009, check.Values("AttackPattern.json", "missileCode"));
    EXPECT_THAT(check.faults, testing::IsEmpty());
}

}  // namespace
