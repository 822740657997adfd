/*
 * Registers, under each data file's name, a function that reads the file from a given GameTables
 * and throws when it is unusable. Nothing is read while registering: the functions run later, so
 * they capture what they need by value. Small templates cover the usual demands, and files with
 * rules of their own get a lambda or the reader of the class that uses them. Game's constructor
 * hands in the global GameDataChecks.
 */
#include "app/DataChecks.h"

#include "battle/bosses/BossData.h"
#include "battle/damage/MissileData.h"
#include "battle/enemies/AttackPattern.h"
#include "battle/enemies/EnemyData.h"
#include "battle/movement/MovementData.h"
#include "battle/ship/AirplaneManager.h"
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
#include "foundation/records/VariableData.h"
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

// The rows themselves are dropped: the test is that the file can be read as rows of T.
template <class T>
void Rows(GameDataChecks& checks, const std::string& file) {
    checks.Add(file, [file](const GameTables& tables) { tables.GetRows<T>(file); });
}

/// And no two rows share `key`.
template <class T, class Key>
void Keys(GameDataChecks& checks, const std::string& file, Key T::*key) {
    checks.Add(file, [file, key](const GameTables& tables) { tables.GetTable(file, key); });
}

// Stops at the first key that is missing and names it in the error. Rows beyond those asked for
// are fine, and an empty list asks for nothing.
template <class Key, class T>
void RequireKeys(const std::string& file, const engine::OrderedMap<Key, T>& table, const std::vector<Key>& asked) {
    for (const Key& wanted : asked)
        if (!table.Contains(wanted))
            GameTables::ThrowUnusable(file, "it has no row with the key " + engine::ToJson(wanted).Dump());
}

/// And it has a row for each of the keys that the code asks for.
template <class T, class Key>
void KeysAskedFor(GameDataChecks& checks, const std::string& file, Key T::*key, std::vector<Key> asked) {
    // The list is copied into the check, since callers pass temporaries and locals that are gone
    // when it runs.
    checks.Add(file,
               [file, key, asked](const GameTables& tables) { RequireKeys(file, tables.GetTable(file, key), asked); });
}

// For a file that is read as a single T and not as a list of rows.
template <class T>
void Object(GameDataChecks& checks, const std::string& file) {
    checks.Add(file, [file](const GameTables& tables) { tables.RequireData<T>(file); });
}

void AddFoundationChecks(GameDataChecks& checks) {
    // Written out because KeysAskedFor reads with GetTable, which refuses repeated keys, while
    // this file is read with GetTableKeepingLast. The codes asked for come from
    // VariableCode::kAll, so a code added there is demanded of the file as well.
    checks.Add("VariableData.json", [](const GameTables& tables) {
        RequireKeys("VariableData.json", tables.GetTableKeepingLast("VariableData.json", &VariableData::var_Code),
                    std::vector<int>(std::begin(VariableCode::kAll), std::end(VariableCode::kAll)));
    });
    // Calls the manager's own reader and ignores the result, so a change to what that reader
    // demands changes the check with it.
    checks.Add(UserDataManager::kLevelsFile, [](const GameTables& tables) { UserDataManager::ReadLevels(tables); });
    checks.Add(TextManager::kTextsFile, [](const GameTables& tables) { TextManager::ReadTexts(tables); });
    Rows<RecycleData>(checks, "RecycleData.json");
    Rows<AbilityRateData>(checks, "AbilityRateData.json");
    // Asks for the gold boost's row and one row for each chapter, counted from 0: with three
    // chapters, that would be 0, 1 and 2 besides kGoldBoostRow. Raising kChapterCount therefore
    // demands a new row in BuffData.json.
    std::vector<int> buffs = {BuffCalculator::kGoldBoostRow};
    for (int chapter = 0; chapter < kChapterCount; ++chapter) buffs.push_back(chapter);
    KeysAskedFor(checks, "BuffData.json", &BuffData::index, buffs);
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
    // Each chapter has a file of its own, and each check keeps its own copy of the chapter number,
    // as the loop variable is gone when the check runs.
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        checks.Add(StageSystem::StagesFile(chapter),
                   [chapter](const GameTables& tables) { StageSystem::ReadStages(tables, chapter); });
    }
    Rows<MissileData>(checks, "MissileData.json");
    // This file gets two checks because both of its columns serve as keys: code must be unique and
    // include the default pilot, and animalIndex must be unique too.
    KeysAskedFor(checks, "PilotData.json", &PilotData::code, {AirplaneManager::kDefaultPilot});
    Keys(checks, "PilotData.json", &PilotData::animalIndex);
    // File names count from 1 and sizes from 0, so size 0 is checked in Grade1SpaceshipData.json.
    for (int size = 0; size < kAirplaneTypeCount; ++size)
        Keys(checks, fmt::format("Grade{}SpaceshipData.json", size + 1), &AirplaneData::index);
    Keys(checks, "SpaceshipData.json", &SpaceshipData::index);
}

void AddGarageChecks(GameDataChecks& checks) {
    Keys(checks, "AnimalData.json", &AnimalData::index);
    Keys(checks, "HomeObjectData.json", &HomeObjectData::index);
    Keys(checks, "ElementData.json", &ElementData::index);
    // These two functions already take the tables as their argument, so they are registered
    // directly, without a lambda around them.
    checks.Add(MergeTables::kLevelsFile, &MergeTables::CheckLevels);
    checks.Add(MergeTables::kGradesFile, &MergeTables::CheckGrades);
}

void AddProgressionChecks(GameDataChecks& checks) {
    // Quests and missions share one row type, so a field that QuestData comes to demand is
    // demanded of both files.
    Rows<QuestData>(checks, "QuestData.json");
    Rows<QuestData>(checks, "MissionData.json");
    // The one check here that compares two files: each part must name a buff that has a row. It
    // reads BuffData.json itself and so does not depend on the order of the checks, but it also
    // fails when that file cannot be read. A part without a matching buff is reported against
    // PartsShopData.json, with the numbers of both.
    checks.Add("PartsShopData.json", [](const GameTables& tables) {
        const auto buffs = tables.GetTable("BuffData.json", &BuffData::index);
        for (const PartsShopData& part : tables.GetRows<PartsShopData>("PartsShopData.json")) {
            if (!buffs.Contains(part.partsGetBuff))
                GameTables::ThrowUnusable(
                    "PartsShopData.json",
                    fmt::format("part {} gives buff {}, which BuffData.json lacks", part.partsNum, part.partsGetBuff));
        }
    });
    Rows<ShopData>(checks, "ShopData.json");
    Keys(checks, "SupplyShipRewardData.json", &SupplyShipRewardData::index);
    Rows<TutorialData>(checks, "Tutorial.json");
}

}  // namespace

// A group of checks counts only once it is called from here.
void AddDataChecks(GameDataChecks& checks) {
    AddFoundationChecks(checks);
    AddBattleChecks(checks);
    AddGarageChecks(checks);
    AddProgressionChecks(checks);
}

}  // namespace app
