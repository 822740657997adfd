/*
 * Checks that the codes, names and row numbers by which the data tables point at each other, at
 * assets or at constants in the code have something to point at. FollowTableReferences is the
 * entry point and runs the areas in turn on one shared DataCheck. An area collects the names that
 * exist, through Keys, Values, Labelled or Numbers, and has table fields followed into that set. A
 * row filter limits a check to the rows where the field means something, and a pattern such as
 * {:02} turns a number into the name to look for.
 */
#include "DataCheck.h"
#include "battle/enemies/EnemyData.h"
#include "battle/movement/DirectionMovement.h"
#include "battle/movement/RotationMovement.h"
#include "battle/stages/StageSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/rig/Rig.h"
#include "foundation/records/AbilityType.h"
#include "foundation/records/RewardData.h"
#include "foundation/records/VariableData.h"
#include "garage/fighters/MergeObject.h"
#include "progression/quests/QuestData.h"
#include "progression/tutorial/TutorialStep.h"

using engine::Json;
using engine::Sprite;
using engine::Template;

namespace {

using RowFilter = std::function<bool(const Json&)>;

// Chapters count from 0, so the last one is one below the count.
constexpr int kLastChapter = StageSystem::StageCount - 1;

/// A negative number, or none, stands for "nothing" in such a field.
RowFilter IsSet(std::string field) {
    // Find comes first, so a row without the field gives false and At is not reached. A value of
    // -1 gives false and 0 gives true, as 0 is a usable code.
    return [field = std::move(field)](const Json& row) { return row.Find(field) && row.At(field).AsInt() >= 0; };
}

template <class Value>
RowFilter Is(std::string field, Value value) {
    // A missing field is read as 0, unlike in IsSet. Is("type", 0) therefore also takes the rows
    // that leave type out.
    return [field = std::move(field), value](const Json& row) {
        return (row.Find(field) ? row.At(field).AsInt() : 0) == static_cast<int>(value);
    };
}

// The second filter runs only when the first one holds. Both are moved into the result, which may
// outlive the call.
RowFilter Both(RowFilter first, RowFilter second) {
    return
        [first = std::move(first), second = std::move(second)](const Json& row) { return first(row) && second(row); };
}

// Both ends belong to the set: 0 and 3 give "0", "1", "2" and "3". When last is below first the
// set stays empty, as with 0 and -1 for a table without rows.
Names Numbers(std::string description, int first, int last) {
    Names names{std::move(description), {}};
    for (int number = first; number <= last; ++number) names.all.insert(std::to_string(number));
    return names;
}

// The field decides for itself whether it is followed: 4 has to be in the target, while -1 or no
// field at all is passed over.
void FollowOptional(DataCheck& check, const std::string& file, const std::string& field, const Names& target) {
    check.Follow({file, field, target, "{}", IsSet(field)});
}

/// Code counts through such a table, so it may have no gap.
void RequireCounted(DataCheck& check, const std::string& file, const std::string& field) {
    // Three rows ask for the keys 0, 1 and 2, in whatever order the rows stand. The lower bound of
    // 0 keeps the range valid for an empty table, which is then still asked for key 0.
    const int count = static_cast<int>(check.Rows(file).size());
    check.RequireRange(file, 0, std::max(count - 1, 0), check.Keys(file, field));
}

// Checks the single steps first and then the groups that string them together by MovementIndex.
void Flights(DataCheck& check) {
    using namespace Tovren::Movement;
    // The names come from the classes' own type information, so renaming a class or its namespace
    // without changing the table shows up here.
    const Names kinds{"the kinds of step",
                      {std::string(DirectionMovement::kType.FullName), std::string(RotationMovement::kType.FullName)}};
    check.Follow({"MovementData.json", "Type", kinds});

    const Names steps = check.Keys("MovementData.json", "MovementIndex");
    for (int row = 0; const Json& group : check.Rows("MovementGroupData.json")) {
        const std::string who = fmt::format("MovementGroupData.json, row {}: ", row++);
        // Built anew for each group, because a loop may only start and end at an Order of its own
        // group. With the orders 0, 1 and 2, a LoopEnd of 3 is refused even if another group has a
        // 3.
        Names orders{"its own orders", {}};
        for (const Json& entry : group.At("MovementIndexs").AsArray()) {
            check.Require(who + "MovementIndex", entry.At("MovementIndex").Dump(), steps);
            orders.all.insert(entry.At("Order").Dump());
        }
        // Has to wait until the loop above has gathered all the orders. Both sides are compared as
        // dumped JSON, so they must also be written alike.
        for (const char* field : {"LoopStart", "LoopEnd"}) check.Require(who + field, group.At(field).Dump(), orders);
    }
}

void Stages(DataCheck& check) {
    const std::string waves = "EnemyPatternGroup.json";
    // StageEnemyPattern holds a row's position in the wave table, not a key. With 40 rows the
    // numbers 0 to 39 are allowed, and removing a row shifts the meaning of those after it.
    const Names rows = Numbers("the rows of " + waves, 0, static_cast<int>(check.Rows(waves).size()) - 1);
    const Names bosses = check.Keys("BossData.json", "Index");
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        const std::string file = fmt::format("StageData{}.json", chapter);
        check.Follow({file, "StageEnemyPattern", rows});
        FollowOptional(check, file, "StageBoss", bosses);
    }
    // The number is padded to two digits, so chapter 3 needs a background and an icon labelled 03.
    check.RequireRange("a chapter", 0, kLastChapter, Labelled<Template>("Background"), "{:02}");
    check.RequireRange("a chapter", 0, kLastChapter, Labelled<Sprite>("StageIcon"), "{:02}");
    check.RequireRange("a chapter", 0, kLastChapter, check.Values("BuffData.json", "index"));

    const Names groups = check.Keys("EnemyGroup.json", "GroupCode");
    const Names flights = check.Keys("MovementGroupData.json", "Index");
    const Names formations = check.Keys("MovementStartData.json", "Index");
    for (int slot = 0; slot < EnemyPatternGroup::kSlotCount; ++slot) {
        const std::string group = fmt::format("EnemyGroup{}", slot);
        // A row without a first group would never end.
        check.Follow({waves, group, groups, "{}", slot == 0 ? RowFilter() : IsSet(group)});
        // The filter looks at the enemy group and not at MovePattern itself. A slot that has a
        // group must have a flight, so -1 is refused there, while a slot without a group may hold
        // anything.
        check.Follow({waves, fmt::format("MovePattern{}", slot), flights, "{}", IsSet(group)});
        // The formation depends on its own value alone, so a slot with a group may go without one.
        FollowOptional(check, waves, fmt::format("LocationPattern{}", slot), formations);
    }
}

void EnemiesAndBosses(DataCheck& check) {
    const Names attacks = check.Keys("AttackPattern.json", "attackCode");
    // The chapter numbers as text, for the stageCategories field of enemies and bosses below.
    const Names chapters = Numbers("the chapters", 0, kLastChapter);
    check.Follow({"AttackPattern.json", "missileCode", check.Keys("MissileData.json", "Code")});
    check.Follow({"MissileData.json", "Name", Labelled<Template>("Bullet")});

    const Names kinds = check.Keys("EnemyData.json", "Index");
    for (int slot = 0; slot < EnemyGroupData::kSlotCount; ++slot)
        FollowOptional(check, "EnemyGroup.json", fmt::format("Enemy{}", slot), kinds);
    check.Follow({"EnemyData.json", "Name", Labelled<Template>("Enemy")});
    check.Follow({"EnemyData.json", "AttackType", attacks});
    for (auto [file, icons] : {std::pair{"EnemyData.json", "EnemyIcon"}, {"BossData.json", "BossIcon"}}) {
        // An enemy or boss needs an icon only if it is assigned to a chapter. Index 7 then looks
        // for the label 07.
        check.Follow({file, "Index", Labelled<Sprite>(icons), "{:02}", IsSet("stageCategories")});
        FollowOptional(check, file, "stageCategories", chapters);
    }

    // The references form a chain: a boss names a pattern, the pattern names its states, and a
    // state names its attacks, its template and its movement group.
    const Names states = check.Keys("BossStateData.json", "BossStateCode");
    check.Follow({"BossData.json", "BossPattern", check.Keys("BossPattern.json", "BossPatternCode")});
    for (const char* field : {"BossNormalState", "BossState0"}) check.Follow({"BossPattern.json", field, states});
    for (const char* field : {"BossAttackType0", "BossAttackType1"})
        check.Follow({"BossStateData.json", field, attacks});
    check.Follow({"BossStateData.json", "BossName", Labelled<Template>("Boss")});
    check.Follow({"BossStateData.json", "BossMovementPattern", check.Values("MovementGroupData.json", "Index")});
}

void Ships(DataCheck& check) {
    RequireCounted(check, "SpaceshipData.json", "index");
    check.Follow({"SpaceshipData.json", "index", Labelled<Template>("Airplane"), "Airplane{}"});
    // There is one grade table per row of the ship table, and their file names count from 1. With
    // five ships, Grade1SpaceshipData.json to Grade5SpaceshipData.json are read.
    for (int grade = 1; grade <= std::ssize(check.Rows("SpaceshipData.json")); ++grade)
        RequireCounted(check, fmt::format("Grade{}SpaceshipData.json", grade), "index");

    const std::string pilots = "PilotData.json";
    // A pilot with animalIndex 0 has to exist whatever the other tables say.
    check.Require("the default pilot", "0", check.Keys(pilots, "animalIndex"));
    // Rows whose code is 0, or that have no code, are exempt, so their animalIndex need not be an
    // animal.
    check.Follow({pilots, "animalIndex", check.Values("AnimalData.json", "index"), "{}", std::not_fn(Is("code", 0))});
    check.Follow({pilots, "bulletIndex", check.Values("MissileData.json", "Code")});
    // The same code picks three pictures: code 3 needs head03 here and wing03 and rocket03 below.
    check.Follow({pilots, "code", Labelled<Template>("AirplaneHead"), "head{:02}"});
    for (const char* picture : {"wing{:02}", "rocket{:02}"})
        check.Follow({pilots, "code", Labelled<Sprite>("AirplaneSprite"), picture});
}

void Fighters(DataCheck& check) {
    const Names grades = check.Keys("MergeTypeData.json", "Index");
    // The board counts grades from 0 and the research icons count from 1, so both ranges have
    // MaxMergeIndex members but different ends. Changing that constant moves both.
    check.RequireRange("the board", 0, MergeObject::MaxMergeIndex - 1, grades);
    check.RequireRange("research", 1, MergeObject::MaxMergeIndex, Labelled<Sprite>("MergeAirplaneIcon"), "merge_{:02}");
    check.Follow({"MergeTypeData.json", "Index", Labelled<Template>("MergeAirplane"), "Merge{}"});
    // Together with the check of MergeData below this runs both ways: a grade has at least one
    // level row, and a level row belongs to a known grade.
    check.Follow({"MergeTypeData.json", "Index", check.Values("MergeData.json", "type")});
    check.Follow({"MergeTypeData.json", "BulletIndex", check.Values("MissileData.json", "Code")});
    check.Follow({"MergeData.json", "type", grades});

    // Holds the next level index expected for a grade. A grade seen for the first time starts at
    // 0.
    std::map<int, int> levels;
    for (std::size_t row = 0; const Json& level : check.Rows("MergeData.json")) {
        // Rows of different grades may be mixed: the types 0, 0, 1, 0 need the indexes 0, 1, 0, 2.
        // The count moves on after a mismatch too, so the indexes 0, 2, 3 within one grade report
        // both the second and the third row.
        if (level.At("index").AsInt() != levels[level.At("type").AsInt()]++)
            check.Report("MergeData.json", row, "index is not its grade's next level");
        ++row;
    }
}

void CrewAndFurniture(DataCheck& check) {
    const Names rates = check.Values("AbilityRateData.json", "abilitykey");
    // End stands one past the last ability, so it is left out of the range.
    const Names abilities = Numbers("the abilities", 0, static_cast<int>(AbilityType::End) - 1);
    const Names recipes = check.Values("RecycleData.json", "key");

    const std::string animals = "AnimalData.json";
    // The skins are read from the rig, so an animal's index must be the name of a skin that can be
    // drawn.
    const std::vector<std::string> skins = engine::Rig::Find("animal").SkinNames();
    check.Follow({animals, "index", {"the animal's skins", {skins.begin(), skins.end()}}});
    check.Follow({animals, "abilityDefaultRate", rates});
    check.Follow({animals, "grade", recipes});
    for (const char* field : {"passiveCode", "randomMin", "randomMax"}) check.Follow({animals, field, abilities});

    const std::string furniture = "HomeObjectData.json";
    check.Follow({furniture, "name", Labelled<Sprite>("HomeObjectSprite")});
    check.Follow({furniture, "abilityValueRate", rates});
    check.Follow({furniture, "abilityCodeMin", abilities});
    check.Follow({furniture, "themeCode", Labelled<Sprite>("ThemeIcon"), "{:02}"});
    // The theme's text has a four-digit index that starts with 31, so theme 4 looks for 3104.
    check.Follow({furniture, "themeCode", check.Values("ContentText.json", "index"), "31{:02}"});
    const Names walls = Labelled<Sprite>("Wall");
    const Names themes = check.Values(furniture, "themeCode");
    // The codes come from a set, so a theme is looked at once, however many pieces of furniture
    // share it.
    for (const std::string& code : themes.all) {
        // Theme 0 has no walls to look for, and the formula below would give it negative numbers.
        if (code == "0") continue;
        // The big ship's panel, the floor and the middle ship's panel.
        for (int offset : {0, 5, 6})
            check.Require(fmt::format("{}, theme {}", furniture, code),
                          fmt::format("wall{:02}", (std::stoi(code) - 1) * 100 + offset), walls);
    }

    check.RequireRange("combining", 0, 6, recipes);
    // Recipes of type 0 are matched with the grades of animals and those of type 1 with the grades
    // of furniture. A recipe without a type counts as type 0.
    check.Follow({"RecycleData.json", "grade", check.Values(animals, "grade"), "{}", Is("type", 0)});
    check.Follow({"RecycleData.json", "grade", check.Values(furniture, "objGrade"), "{}", Is("type", 1)});

    check.Follow({"ElementData.json", "missileIndex", check.Values("MissileData.json", "Code")});
    check.Follow({"ElementData.json", "index", Labelled<Template>("Element")});
    check.Follow({"ElementData.json", "index", Labelled<Sprite>("ElementSprite")});
}

// The name of the type field is passed in because the parts shop calls it partsQuest, while quests
// and missions call it questType.
void Goals(DataCheck& check, const std::string& file, const std::string& typeField) {
    using namespace QuestType;
    Names types{"the goals that count", {}};
    // A new goal type must be added to this list, or the rows that use it are refused.
    for (int type : {kPlayerLevel,         kBestStage,      kSpendGold,         kGainGold,           kDestroyEnemies,
                     kBeatBosses,          kReturn,         kGainRebirthPoints, kSpendRebirthPoints, kSpendJewels,
                     kGainJewels,          kMerge,          kCreateFighters,    kWatchAdverts,       kResearchDamage,
                     kResearchAttackSpeed, kResearchHealth, kResearchFighters,  kLevelUpCrew,        kSeatCrew,
                     kPlaceFurniture,      kCombine,        kGetParts})
        types.all.insert(std::to_string(type));
    check.Follow({file, typeField, types});

    const Names grades = check.Values("MergeTypeData.json", "Index");
    const Names animals = check.Values("AnimalData.json", "index");
    // For these three types questCode narrows the goal to one grade or animal. A kMerge row with
    // questCode 3 needs grade 3, while -1 or no code is left alone, as are the codes of other
    // types.
    for (const auto& [type, codes] : {std::pair{kMerge, grades}, {kResearchFighters, grades}, {kLevelUpCrew, animals}})
        check.Follow({file, "questCode", codes, "{}", Both(Is(typeField, type), IsSet("questCode"))});
}

void Rewards(DataCheck& check) {
    // The type of a reward decides which table its code belongs to, so the same code can mean an
    // animal in one row and a piece of furniture in another. Codes of reward types not listed here
    // are not followed.
    const std::pair<RewardType, Names> things[] = {
        {RewardType::Character, check.Keys("AnimalData.json", "index")},
        {RewardType::Interior, check.Keys("HomeObjectData.json", "index")},
        {RewardType::Element, check.Keys("ElementData.json", "index")},
        {RewardType::MergeFighter, check.Values("MergeTypeData.json", "Index")}};
    for (const char* file : {"QuestData.json", "MissionData.json", "SupplyShipRewardData.json"})
        for (const auto& [type, codes] : things)
            check.Follow({file, "rewardCode", codes, "{}", Is("rewardType", type)});
    check.Keys("SupplyShipRewardData.json", "index");
}

void Variables(DataCheck& check) {
    using namespace VariableCode;
    const Names codes = check.Keys("VariableData.json", "var_Code");
    // These codes are only required to exist, as their values do not point at a table.
    for (int code : {kAnimalWalkSpeed, kBoostReuseSeconds, kTutorialJewels, kReturnHintStage})
        check.Require("the game", std::to_string(code), codes);

    // For variables whose value is itself an index of another table. The code is required first,
    // because with no such row the filter below would leave no value to follow.
    auto follow = [&](int code, const char* file) {
        check.Require("the game", std::to_string(code), codes);
        check.Follow({"VariableData.json", "var_Value", check.Values(file, "index"), "{}", Is("var_Code", code)});
    };
    follow(kTutorialAnimal, "AnimalData.json");
    follow(kTutorialFurniture, "HomeObjectData.json");
    for (int code : kStarterFurniture) follow(code, "HomeObjectData.json");
}

void Progression(DataCheck& check) {
    // Levels and quests must number their rows from 0 without a gap. Missions, below, are not held
    // to that.
    RequireCounted(check, "UserLevelupData.json", "Level");
    RequireCounted(check, "QuestData.json", "missonNum");
    check.Keys("MissionData.json", "missonNum");
    Goals(check, "QuestData.json", "questType");
    Goals(check, "MissionData.json", "questType");
    Goals(check, "PartsShopData.json", "partsQuest");
    // One step shares the message of the step before it.
    check.RequireRange("the tutorial", 0, static_cast<int>(TutorialStep::Done) - 2,
                       check.Keys("Tutorial.json", "index"));

    check.Keys("PartsShopData.json", "partsNum");
    check.Follow({"PartsShopData.json", "partsNum", Labelled<Sprite>("Parts"), "parts{:02}"});
    check.Follow({"PartsShopData.json", "partsGetBuff", check.Keys("BuffData.json", "index")});
    // The last link of a chain: a part names its buff, and the buff names its condition.
    check.Follow({"BuffData.json", "buffCode", check.Keys("BuffConditionData.json", "index")});
    check.Keys("ShopData.json", "index");
    check.Follow({"ShopData.json", "index", Labelled<Sprite>("ShopIcon"), "shop{:02}"});
}

}  // namespace

void FollowTableReferences(DataCheck& check) {
    // The areas share no state but the DataCheck, and each fetches the names it needs. The list
    // needs functions of one signature, so Goals, which takes more, is called from Progression.
    for (auto area :
         {Flights, Stages, EnemiesAndBosses, Ships, Fighters, CrewAndFurniture, Rewards, Variables, Progression})
        area(check);
}
