#include "app/DataChecks.h"

#include "battle/bosses/BossData.h"
#include "battle/damage/MissileData.h"
#include "battle/enemies/AttackPattern.h"
#include "battle/enemies/EnemyData.h"
#include "battle/movement/MovementData.h"
#include "battle/ship/PilotData.h"
#include "battle/stages/StageData.h"
#include "battle/stages/StageSystem.h"
#include "foundation/player/UserDataManager.h"
#include "foundation/records/AirplaneData.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/records/AnimalData.h"
#include "foundation/records/ElementData.h"
#include "foundation/records/GameLimits.h"
#include "foundation/records/HomeObjectData.h"
#include "foundation/records/PartsShopData.h"
#include "foundation/records/SpaceshipData.h"
#include "foundation/rules/BuffCalculator.h"
#include "foundation/rules/RateManager.h"
#include "foundation/text/TextManager.h"
#include "garage/fighters/MergeData.h"
#include "progression/quests/QuestData.h"
#include "progression/shop/ShopData.h"
#include "progression/supply/SupplyShipView.h"
#include "progression/tutorial/TutorialView.h"

namespace app {

namespace {

template <class T>
void Rows(GameDataChecks& checks, const std::string& file) {
    checks.Add(file, [file](const GameTables& tables) { tables.GetRows<T>(file); });
}

/// And no two rows share `key`.
template <class T, class Key>
void Keys(GameDataChecks& checks, const std::string& file, Key T::*key) {
    checks.Add(file, [file, key](const GameTables& tables) { tables.GetTable(file, key); });
}

template <class T>
void Object(GameDataChecks& checks, const std::string& file) {
    checks.Add(file, [file](const GameTables& tables) { tables.RequireData<T>(file); });
}

void AddFoundationChecks(GameDataChecks& checks) {
    checks.Add(UserDataManager::kLevelsFile, [](const GameTables& tables) { UserDataManager::ReadLevels(tables); });
    checks.Add(TextManager::kTextsFile, [](const GameTables& tables) { TextManager::ReadTexts(tables); });
    Rows<RecycleData>(checks, "RecycleData.json");
    Rows<AbilityRateData>(checks, "AbilityRateData.json");
    Keys(checks, "BuffData.json", &BuffData::index);
    Keys(checks, "BuffConditionData.json", &BuffConditionData::index);
}

void AddBattleChecks(GameDataChecks& checks) {
    Rows<Tovren::Movement::MovementData>(checks, Tovren::Movement::kStepsFile);
    Rows<Tovren::Movement::MovementGroupData>(checks, Tovren::Movement::kGroupsFile);
    Rows<Tovren::Movement::MovementGroupStartData>(checks, Tovren::Movement::kStartsFile);
    Rows<EnemyData>(checks, "EnemyData.json");
    Rows<EnemyGroupData>(checks, "EnemyGroup.json");
    Rows<AttackPattern>(checks, "AttackPattern.json");
    Rows<BossData>(checks, "BossData.json");
    Rows<BossPattern>(checks, "BossPattern.json");
    Rows<BossStateData>(checks, "BossStateData.json");
    Object<EnemyPatternGroup>(checks, "EnemyPatternGroup.json");
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        checks.Add(StageSystem::StagesFile(chapter),
                   [chapter](const GameTables& tables) { StageSystem::ReadStages(tables, chapter); });
    }
    Rows<MissileData>(checks, "MissileData.json");
    Keys(checks, "PilotData.json", &PilotData::code);
    Keys(checks, "PilotData.json", &PilotData::animalIndex);
    for (int size = 0; size < kAirplaneTypeCount; ++size)
        Keys(checks, fmt::format("Grade{}SpaceshipData.json", size + 1), &AirplaneData::index);
    Keys(checks, "SpaceshipData.json", &SpaceshipData::index);
}

void AddGarageChecks(GameDataChecks& checks) {
    Keys(checks, "AnimalData.json", &AnimalData::index);
    Keys(checks, "HomeObjectData.json", &HomeObjectData::index);
    Keys(checks, "ElementData.json", &ElementData::index);
    checks.Add(MergeTables::kLevelsFile, &MergeTables::CheckLevels);
    checks.Add(MergeTables::kGradesFile, &MergeTables::CheckGrades);
}

void AddProgressionChecks(GameDataChecks& checks) {
    Rows<QuestData>(checks, "QuestData.json");
    Rows<QuestData>(checks, "MissionData.json");
    Rows<PartsShopData>(checks, "PartsShopData.json");
    Rows<ShopData>(checks, "ShopData.json");
    Keys(checks, "SupplyShipRewardData.json", &SupplyShipRewardData::index);
    Rows<TutorialData>(checks, "Tutorial.json");
}

}  // namespace

void AddDataChecks(GameDataChecks& checks) {
    AddFoundationChecks(checks);
    AddBattleChecks(checks);
    AddGarageChecks(checks);
    AddProgressionChecks(checks);
}

}  // namespace app
