/*
 * Checks what the tables mean for the game: that numbers are sensible, chapters show their own
 * enemies, fighters grow stronger, and goals and collections can be completed. `CheckRules` calls
 * the rules one after another, and each reads the tables afresh and adds its findings to the
 * faults of the same `DataCheck`. Rules use no results of each other and leave the tables
 * unchanged. Some also read the engine's templates, sprites and rigs, so these must be available.
 * The `Row` objects point into the tables, which must not be altered while a rule holds them.
 */
#include "Row.h"
#include "battle/enemies/EnemyData.h"
#include "battle/stages/StageSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/rig/Rig.h"
#include "engine/scene/Blueprints.h"
#include "foundation/records/AnimalData.h"
#include "foundation/records/HomeObjectData.h"
#include "foundation/records/VariableData.h"
#include "progression/quests/QuestData.h"
#include "progression/shop/AdvertProduct.h"
#include "progression/shop/ShopData.h"

using engine::Json;
using engine::Sprite;
using engine::Template;

namespace {

// A field that is left out reads as 0 and is reported too, so these fields are mandatory.
void PositiveNumbers(DataCheck& check) {
    const Columns positives[] = {{"AbilityRateData.json", {"abilityRate"}},
                                 {"AttackPattern.json", {"amount"}},
                                 {"BossData.json", {"BossHp"}},
                                 {"BossStateData.json", {"BossAttackSpeed"}},
                                 {"ElementData.json", {"attackSpeed", "damageScale"}},
                                 {"EnemyData.json", {"Hp", "AttackSpeed"}},
                                 {"Grade1SpaceshipData.json", {"damage", "hp", "attackSpeed"}},
                                 {"Grade2SpaceshipData.json", {"damage", "hp", "attackSpeed"}},
                                 {"Grade3SpaceshipData.json", {"damage", "hp", "attackSpeed"}},
                                 {"MergeData.json", {"damage", "hp", "attackSpeed"}},
                                 {"MissionData.json", {"questValue", "rewardValue"}},
                                 {"PartsShopData.json", {"questValue"}},
                                 {"QuestData.json", {"questValue", "rewardValue"}},
                                 {"RecycleData.json", {"rate"}},
                                 {"ShopData.json", {"rewardValue"}},
                                 {"SupplyShipRewardData.json", {"rewardValue", "chance"}},
                                 {"UserLevelupData.json", {"NeedExp"}}};
    for (const auto& [file, fields] : positives)
        for (const Row& row : Row::All(check, file))
            for (const char* field : fields) row.Require(row.Number(field) > 0, "{} is not above 0", field);
}

// Both ends belong to the range. A missing field reads as 0, so it passes where the range starts
// at 0 and is reported elsewhere.
void NumbersInRange(DataCheck& check) {
    const std::tuple<const char*, const char*, int, int> ranges[] = {
        {"AnimalData.json", "grade", 0, AnimalData::kTopGrade},
        {"HomeObjectData.json", "objGrade", 0, 2},
        {"HomeObjectData.json", "abilityCodeMax", 1, static_cast<int>(AbilityType::End)},
        {"MergeTypeData.json", "BulletIndex", 0, 9},
        {"PilotData.json", "bulletIndex", 1000, 1999},
        // 10000 is the empty tube's.
        {"ElementData.json", "missileIndex", 10001, 19999},
        {"AttackPattern.json", "missileCode", 20000, 29999}};
    for (const auto& [file, field, least, most] : ranges)
        for (const Row& row : Row::All(check, file))
            row.Require(row.Int(field) >= least && row.Int(field) <= most, "{} is not from {} to {}", field, least,
                        most);
}

// Animals count from 1 and furniture from 0, so row 7 must hold index 8 in the first table and 7
// in the second.
void IndicesInOrder(DataCheck& check) {
    for (const auto& [file, first] : {std::pair{"AnimalData.json", 1}, {"HomeObjectData.json", 0}}) {
        for (int index = first; const Row& row : Row::All(check, file)) {
            row.Require(row.Is("index", index), "index should be {}", index);
            // Counts rows and ignores what was found, so one wrong index gives one fault and not a
            // fault for each row after it.
            ++index;
        }
    }
}

void Bounds(DataCheck& check) {
    PositiveNumbers(check);
    NumbersInRange(check);
    IndicesInOrder(check);
}

/// What the fields "<name>0", "<name>1" ... hold in the rows with those keys, without the empty slots.
std::set<int> Slots(const std::map<int, Row>& rows, const std::set<int>& keys, const std::string& name, int count) {
    std::set<int> values;
    for (const auto& [key, row] : rows) {
        // Only rows that something refers to are read, and only they must have a filled slot.
        if (!keys.contains(key)) continue;
        bool isEmpty = true;
        for (int slot = 0; slot < count; ++slot) {
            const Json* value = row.Fields().Find(name + std::to_string(slot));
            // A missing or negative slot is empty, while 0 is a real index. Slots holding 4, -1
            // and 4 give the set {4}.
            if (!value || value->AsInt() < 0) continue;
            values.insert(value->AsInt());
            isEmpty = false;
        }
        row.Require(!isEmpty, "every {} is empty", name);
    }
    return values;
}

/// The collection book can be filled: each enemy and boss appears in its own chapter, and only there.
void Casts(DataCheck& check) {
    // The way from a stage to its enemies has two steps: the stage names a line-up, the line-up
    // names groups, and the groups name enemies.
    const auto lineUps = Row::ByKey(check, "EnemyPatternGroup.json", "EnemyPatternGroupCode");
    const auto groups = Row::ByKey(check, "EnemyGroup.json", "GroupCode");
    for (int chapter = 0; chapter < StageSystem::StageCount; ++chapter) {
        const std::string stages = fmt::format("StageData{}.json", chapter);
        std::set<int> used, bosses;
        for (const Row& stage : Row::All(check, stages)) {
            used.insert(stage.Int("StageEnemyPattern"));
            // The negative number of a stage without a boss goes in as well. It matches no boss,
            // as long as boss indices are not negative.
            bosses.insert(stage.Int("StageBoss"));
        }
        // The inner call turns line-ups into group codes, and the outer one turns these into enemy
        // indices.
        const std::set<int> enemies = Slots(groups, Slots(lineUps, used, "EnemyGroup", EnemyPatternGroup::kSlotCount),
                                            "Enemy", EnemyGroupData::kSlotCount);
        // Comparing the two answers covers both directions. An enemy of category 1 that appears
        // only in chapter 0 is reported twice: for chapter 0, where it is met but does not belong,
        // and for chapter 1, where it belongs but is not met. A negative category exempts the row.
        for (const auto& [file, met] : {std::pair{"EnemyData.json", enemies}, {"BossData.json", bosses}})
            for (const Row& row : Row::All(check, file))
                row.Require(row.Int("stageCategories") < 0 ||
                                met.contains(row.Int("Index")) == row.Is("stageCategories", chapter),
                            "stageCategories disagrees with {}", stages);
    }
}

/// The description of each template that has that label, by its name, with all that it builds on filled in.
std::map<std::string, Json> Descriptions(const std::string& label) {
    // The result is keyed by name and not by id, so of two templates with one name the later id
    // wins.
    auto& blueprints = engine::Global<engine::Blueprints>();
    std::map<std::string, Json> descriptions;
    for (const std::string& id : blueprints.TemplateIds())
        if (const Template::Data& data = *blueprints.FindTemplate(id); std::ranges::count(data.labels, label) > 0)
            descriptions[data.name] = blueprints.Expanded(data);
    return descriptions;
}

void Bullets(DataCheck& check) {
    // Holds the codes as text, which is why the numbers below are passed as strings.
    const Names codes = check.Values("MissileData.json", "Code");
    check.Require("the empty tube", "10000", codes);
    for (const auto& [name, bullet] : Descriptions("Bullet")) {
        // A bullet that bursts into others names them by code, and that code needs a row too.
        if (const Json* burst = bullet.Find("CreationBullet"))
            check.Require("the bullet " + name, burst->At("createBulletIndex").Dump(), codes);
        // Such a beam hurts its target by itself, and would hurt all that it crosses as well.
        if (!bullet.Find("TargetLaserBullet")) continue;
        // A collider that does not mention `enabled` counts as on, so a target laser has to switch
        // it off explicitly.
        if (const Json* enabled = bullet.At("BoxCollider").Find("enabled"); !enabled || enabled->AsBool())
            check.faults.push_back("the bullet " + name + " is a target laser whose collider is on");
    }
}

// Walks the whole tree and counts the node itself too. A body without the tag that has two
// muzzles, one of them with a third below it, gives 3.
int CountMuzzles(const Json& node) {
    int count = node.Find("tag") && node.At("tag") == Json("Muzzle");
    if (const Json* children = node.Find("children"))
        for (const Json& child : children->AsArray()) count += CountMuzzles(child);
    return count;
}

/// By grade. Bursts and explosions are not counted.
std::map<int, int> HitsOfAVolley(DataCheck& check) {
    // One muzzle that fires a beam weighs as much as nine that fire single bullets.
    constexpr int kHitsOfABeam = 9;
    const auto fighters = Descriptions("MergeAirplane"), bullets = Descriptions("Bullet");
    const auto missiles = Row::ByKey(check, "MissileData.json", "Code");
    std::map<int, int> hits;
    for (const auto& [grade, row] : Row::ByKey(check, "MergeTypeData.json", "Index")) {
        // Follows the grade's bullet index to the missile's row, and the name there to the
        // bullet's template. `at` throws if a link is missing, which ends the run instead of
        // adding a fault.
        const bool isBeam = bullets.at(missiles.at(row.Int("BulletIndex")).Text("Name")).Find("TargetLaserBullet");
        // Three muzzles with plain bullets make 3 hits, and one muzzle with a beam makes 9.
        hits[grade] = CountMuzzles(fighters.at(fmt::format("Merge{}", grade))) * (isBeam ? kHitsOfABeam : 1);
    }
    return hits;
}

// Compares each fighter with the one a grade lower at the same level, so that merging two fighters
// pays off.
void Fighters(DataCheck& check) {
    constexpr float kClearlyMore = 1.25f;
    std::map<int, int> hits = HitsOfAVolley(check);
    // Damage 10 with 3 hits and an attackSpeed of 0.5 gives 60. The speed divides, so a smaller
    // number means more firepower. A type without a row in MergeTypeData gets 0 hits, and thus no
    // firepower.
    auto firepower = [&hits](const Row& row) {
        return row.Number("damage") * static_cast<float>(hits[row.Int("type")]) / row.Number("attackSpeed");
    };

    // Keyed by grade and then level, so that the fighter below can be looked up directly.
    std::map<std::pair<int, int>, Row> rows;
    for (const Row& row : Row::All(check, "MergeData.json"))
        rows.emplace(std::pair{row.Int("type"), row.Int("index")}, row);
    // Type 3 at index 5 is held against type 2 at index 5. If that one has a firepower of 40, at
    // least 50 is needed, and more hp as well. Fighters with no counterpart below are skipped.
    for (const auto& [key, row] : rows)
        if (const auto below = rows.find({key.first - 1, key.second}); below != rows.end())
            row.Require(firepower(row) >= kClearlyMore * firepower(below->second) &&
                            row.Number("hp") > below->second.Number("hp"),
                        "is not clearly stronger than the grade below at that level");
}

void Cabins(DataCheck& check) {
    const std::vector<Row> ships = Row::All(check, "SpaceshipData.json");
    for (const Row& ship : ships) {
        // The room grows with the ship's index: index 0 has 2 seats and no tube, index 1 has 4
        // seats and 2 tubes.
        ship.Require(ship.Int("crewSeat") <= 2 * ship.Int("index") + 2, "the ship has fewer seats than crewSeat");
        ship.Require(ship.Int("element") <= 2 * ship.Int("index"), "the ship has fewer tubes than element");
    }

    const auto furniture = Row::ByKey(check, "HomeObjectData.json", "index");
    // The piece must allow the ship's type, and its grade must not exceed the ship's. The type's
    // number is used as a row position, so the rows of SpaceshipData must keep the order of
    // `AirplaneType`.
    auto fits = [&ships](const Row& piece, AirplaneType ship) {
        return engine::FromJson<HomeObjectData>(piece.Fields()).IsBatch(ship) &&
               piece.Int("objGrade") <= ships.at(static_cast<std::size_t>(ship)).Int("shipGrade");
    };
    for (const auto& [index, piece] : furniture)
        piece.Require(fits(piece, AirplaneType::Big), "does not fit the Big ship");

    // The furniture types that earlier starters have taken.
    std::set<int> types;
    for (const Row& variable : Row::All(check, "VariableData.json")) {
        // Only variables whose code stands for starter furniture are examined; for them var_Value
        // is the index of a piece.
        if (std::ranges::count(VariableCode::kStarterFurniture, variable.Int("var_Code")) == 0) continue;
        const auto piece = furniture.find(variable.Int("var_Value"));
        // The order of the conditions matters: the piece must exist before it is read, and its
        // type is taken only if it fits. `insert` yields false for a type already there, so the
        // second of two starters of one type is reported.
        variable.Require(piece != furniture.end() && fits(piece->second, AirplaneType::Small) &&
                             types.insert(piece->second.Int("type")).second,
                         "a starter must fit the Small ship and have a type of its own");
    }
}

/// A kind of thing that a player collects. One without a grade cannot be combined.
struct Collectible {
    const char* file;
    // How the reward tables refer to this kind, with the thing's index as rewardCode.
    RewardType reward;
    const char* gradeField = "";
    int firstRecycleKey = 0;
};

/// The grades that combining yields, starting from what supply ships bring again and again.
std::set<int> CombinedGrades(DataCheck& check, const Collectible& kind) {
    if (!*kind.gradeField) return {};
    // Reward rows carry only an index, so the grade has to be looked up here.
    const auto items = Row::ByKey(check, kind.file, "index");
    std::set<int> plentiful, combined;
    for (const Row& box : Row::All(check, "SupplyShipRewardData.json"))
        if (box.Is("rewardType", kind.reward) && items.contains(box.Int("rewardCode")))
            plentiful.insert(items.at(box.Int("rewardCode")).Int(kind.gradeField));
    // A set is walked upwards, so this goes on to the higher grades that it adds on the way.
    for (int grade : plentiful) {
        // Each kind has its own block of keys. Furniture starts at 4, so pieces of grade 1 are
        // combined under key 5, while animals of grade 1 use key 1.
        for (const Row& draw : Row::All(check, "RecycleData.json")) {
            if (!draw.Is("key", kind.firstRecycleKey + grade)) continue;
            combined.insert(draw.Int("grade"));
            // Inserting into a std::set leaves the running loop valid. If supply ships bring grade
            // 0 and its draws yield grade 1, the loop goes on to the draws of grade 1.
            plentiful.insert(draw.Int("grade"));
        }
    }
    return combined;
}

// Each animal, piece of furniture and element needs a way to the player: a reward that names it,
// or a combination that yields its grade.
void Obtainable(DataCheck& check) {
    const Collectible kinds[] = {{"AnimalData.json", RewardType::Character, "grade", 0},
                                 {"HomeObjectData.json", RewardType::Interior, "objGrade", 4},
                                 {"ElementData.json", RewardType::Element}};
    for (const Collectible& kind : kinds) {
        std::set<int> granted;
        for (const char* file : {"QuestData.json", "MissionData.json", "SupplyShipRewardData.json"})
            for (const Row& row : Row::All(check, file))
                if (row.Is("rewardType", kind.reward)) granted.insert(row.Int("rewardCode"));
        const std::set<int> combined = CombinedGrades(check, kind);
        // A reward counts for one index, whereas combining counts for every thing of the grade.
        for (const Row& row : Row::All(check, kind.file))
            row.Require(granted.contains(row.Int("index")) || combined.contains(row.Int(kind.gradeField)),
                        "no reward and no combining yields it");
    }

    // A pilot comes with its animal.
    std::map<int, Row> topAnimals = Row::ByKey(check, "AnimalData.json", "index");
    std::erase_if(topAnimals, [](const auto& animal) { return !animal.second.Is("grade", AnimalData::kTopGrade); });
    // Pilots and animals of the top grade are paired one to one. `erase` returns 1 only the first
    // time, so a second pilot with the same animal is reported. The pilot with code 0 needs no
    // such animal and takes none away.
    for (const Row& pilot : Row::All(check, "PilotData.json"))
        pilot.Require(pilot.Is("code", 0) || topAnimals.erase(pilot.Int("animalIndex")) == 1,
                      "animalIndex is not of the top grade");
    // What is still here was claimed by no pilot.
    for (const auto& [index, animal] : topAnimals) animal.Require(false, "is of the top grade, but no pilot");
}

// Goes from the assets to the tables: a skin, sprite or template that no row names is reported.
void NothingIsDrawnInVain(DataCheck& check) {
    const std::vector<std::string> skins = engine::Rig::Find("animal").SkinNames();
    const Reference uses[] = {{"AnimalData.json", "index", {"the animal's skins", {skins.begin(), skins.end()}}},
                              {"HomeObjectData.json", "name", Labelled<Sprite>("HomeObjectSprite")},
                              {"ElementData.json", "index", Labelled<Sprite>("ElementSprite")},
                              {"EnemyData.json", "Name", Labelled<Template>("Enemy")},
                              {"BossStateData.json", "BossName", Labelled<Template>("Boss")},
                              {"MissileData.json", "Name", Labelled<Template>("Bullet")}};
    // The message names the file but no row, since there is no row to blame.
    for (const Reference& use : uses) {
        const Names used = check.Values(use.file, use.field);
        for (const std::string& name : use.target.all)
            if (!used.all.contains(name))
                check.faults.push_back(
                    fmt::format("{}: no {} is \"{}\" of {}", use.file, use.field, name, use.target.description));
    }
}

void Goals(DataCheck& check) {
    using namespace QuestType;
    const std::vector<Row> quests = Row::All(check, "QuestData.json");
    // The first two quests are fixed by their position: create 2 fighters, then merge once. A
    // different type, amount or a questCode above 0 is reported.
    for (const auto& [number, type, target] : {std::tuple{0, kCreateFighters, 2}, {1, kMerge, 1}}) {
        const Row& quest = quests.at(number);
        quest.Require(quest.Is("questType", type) && quest.Is("questValue", target) && quest.Int("questCode") <= 0,
                      "the tutorial cannot complete it");
    }

    // The last row of the level table is the highest level, so 30 rows allow a goal of at most 29.
    // For the best stage the number of rows in chapter 0 is itself the limit.
    const std::map<int, int> highest{{kPlayerLevel, std::ssize(check.Rows("UserLevelupData.json")) - 1},
                                     {kBestStage, std::ssize(check.Rows("StageData0.json"))}};
    // The parts shop keeps the goal's type in a field of another name. Types without an entry in
    // `highest` have no limit, and they must be ruled out before `at` is called.
    for (const auto& [file, type] : {std::pair{"QuestData.json", "questType"},
                                     {"MissionData.json", "questType"},
                                     {"PartsShopData.json", "partsQuest"}})
        for (const Row& goal : Row::All(check, file))
            goal.Require(!highest.contains(goal.Int(type)) || goal.Int("questValue") <= highest.at(goal.Int(type)),
                         "questValue is out of reach");
}

void Missions(DataCheck& check) {
    using namespace QuestType;
    // Saves hold the missions' progress by position, so a new type can only go at the end.
    constexpr int kSavedOrder[] = {kDestroyEnemies, kBeatBosses,  kMerge,    kCreateFighters,
                                   kBestStage,      kPlayerLevel, kGainGold, kResearchFighters,
                                   kReturn,         kLevelUpCrew, kCombine,  kWatchAdverts};
    constexpr std::size_t kLeastSteps = 10;

    std::vector<std::vector<Row>> types;
    // Cuts the table into runs of neighbouring rows with one type. Types 0, 0, 1, 0 make three
    // runs, so a type that is split up also shifts the positions after it.
    for (const Row& row : Row::All(check, "MissionData.json")) {
        if (types.empty() || !row.Is("questType", types.back().back().Int("questType"))) types.emplace_back();
        types.back().push_back(row);
    }
    if (types.size() < std::size(kSavedOrder)) check.faults.emplace_back("MissionData.json has lost a type");
    for (std::size_t position = 0; position < types.size(); ++position) {
        const Row& first = types[position].front();
        // Runs beyond the saved order may have any type, which leaves room for new ones at the
        // end. The position is tested first to stay inside the array.
        first.Require(position >= std::size(kSavedOrder) || first.Is("questType", kSavedOrder[position]),
                      "the types have changed their order");
        first.Require(types[position].size() >= kLeastSteps, "its type has too few steps");
    }
}

void Shops(DataCheck& check) {
    const Names parts = check.Values("PartsShopData.json", "partsNum");
    // Two blocks of five part numbers must be complete: 0 to 4 and 100 to 104.
    for (int first : {0, 100}) check.RequireRange("a ship", first, first + 4, parts);
    // The last two digits are the slot, so number 103 belongs to slot 3.
    for (const Row& part : Row::All(check, "PartsShopData.json"))
        part.Require(part.Is("parts", part.Int("partsNum") % 100), "parts is not the slot of its number");

    const auto products = Row::ByKey(check, "ShopData.json", "index");
    // The code knows the advert products by fixed indices, so the table must agree with it in
    // reward and price.
    for (const AdvertProduct& advert : kAdvertProducts) {
        check.Require("an advert", std::to_string(advert.index), check.Values("ShopData.json", "index"));
        // A missing product has been reported by the line above, so only existing rows are
        // compared.
        if (const auto row = products.find(advert.index); row != products.end())
            row->second.Require(
                row->second.Is("rewardCode", advert.rewardCode) && row->second.Is("unit", CostType::Ads),
                "is not the advert product that its index stands for");
    }
}

}  // namespace

void CheckRules(DataCheck& check) {
    // The order decides only the order of the messages. A new rule takes effect once it is in this
    // list.
    for (auto rule :
         {Bounds, Casts, Bullets, Fighters, Cabins, Obtainable, NothingIsDrawnInVain, Goals, Missions, Shops})
        rule(check);
}
