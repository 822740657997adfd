/*
 * Finds fields in the tables that the game's records do not know, and values that do not fit them.
 * `kRecords` pairs each file with an instance of `Unknown` for its record type, and `CheckRecords`
 * runs that function on every row of the file. Several files can share a record, as the quests and
 * the missions do. Problems go into the `DataCheck` with their file and row.
 */
#include "Row.h"
#include "battle/bosses/BossData.h"
#include "battle/damage/MissileData.h"
#include "battle/enemies/AttackPattern.h"
#include "battle/enemies/EnemyData.h"
#include "battle/movement/MovementData.h"
#include "battle/ship/PilotData.h"
#include "foundation/player/UserDataManager.h"
#include "foundation/records/AirplaneData.h"
#include "foundation/records/AnimalData.h"
#include "foundation/records/ElementData.h"
#include "foundation/records/HomeObjectData.h"
#include "foundation/records/PartsShopData.h"
#include "foundation/records/SpaceshipData.h"
#include "foundation/records/VariableData.h"
#include "foundation/rules/BuffCalculator.h"
#include "foundation/rules/RateManager.h"
#include "garage/fighters/MergeData.h"
#include "progression/quests/QuestData.h"
#include "progression/shop/ShopData.h"
#include "progression/supply/SupplyShipView.h"
#include "progression/tutorial/TutorialView.h"

namespace {

/// The first field that the record does not have, or nothing. Throws when a value does not fit.
template <class Record>
std::string Unknown(const engine::Json& row) {
    // Reading the row into the record and writing it back leaves only what the record knows. A row
    // with "HP" where the record has "Hp" loses it on the way, so "HP" is returned. This relies on
    // ToJson writing a field even when it holds its default.
    const engine::Json known = engine::ToJson(engine::FromJson<Record>(row));
    for (const auto& [field, value] : row.AsObject())
        if (field != "note" && !known.Find(field)) return field;
    // An empty name tells `CheckRecords` that the row is in order.
    return {};
}

/// The files of parallel lists are left out: the bake names their fields.
const std::pair<const char*, std::string (*)(const engine::Json&)> kRecords[] = {
    {"AbilityRateData.json", Unknown<AbilityRateData>},
    {"AnimalData.json", Unknown<AnimalData>},
    {"AttackPattern.json", Unknown<AttackPattern>},
    {"BossData.json", Unknown<BossData>},
    {"BossPattern.json", Unknown<BossPattern>},
    {"BossStateData.json", Unknown<BossStateData>},
    {"BuffConditionData.json", Unknown<BuffConditionData>},
    {"BuffData.json", Unknown<BuffData>},
    {"ElementData.json", Unknown<ElementData>},
    {"EnemyData.json", Unknown<EnemyData>},
    {"EnemyGroup.json", Unknown<EnemyGroupData>},
    {"Grade1SpaceshipData.json", Unknown<AirplaneData>},
    {"Grade2SpaceshipData.json", Unknown<AirplaneData>},
    {"Grade3SpaceshipData.json", Unknown<AirplaneData>},
    {"HomeObjectData.json", Unknown<HomeObjectData>},
    {"MergeData.json", Unknown<MergeAirplaneData>},
    {"MergeTypeData.json", Unknown<MergeTypeData>},
    {"MissileData.json", Unknown<MissileData>},
    {"MissionData.json", Unknown<QuestData>},
    {"MovementData.json", Unknown<Tovren::Movement::MovementData>},
    {"MovementGroupData.json", Unknown<Tovren::Movement::MovementGroupData>},
    {"MovementStartData.json", Unknown<Tovren::Movement::MovementGroupStartData>},
    {"PartsShopData.json", Unknown<PartsShopData>},
    {"PilotData.json", Unknown<PilotData>},
    {"QuestData.json", Unknown<QuestData>},
    {"RecycleData.json", Unknown<RecycleData>},
    {"ShopData.json", Unknown<ShopData>},
    {"SpaceshipData.json", Unknown<SpaceshipData>},
    {"SupplyShipRewardData.json", Unknown<SupplyShipRewardData>},
    {"Tutorial.json", Unknown<TutorialData>},
    {"UserLevelupData.json", Unknown<UserLevelupData>},
    {"VariableData.json", Unknown<VariableData>},
};

}  // namespace

// At most one problem is reported for a row, so a second unknown field shows up once the first is
// gone.
void CheckRecords(DataCheck& check) {
    for (const auto& [file, findUnknown] : kRecords) {
        for (const Row& row : Row::All(check, file)) {
            // The try block is inside the loop, so a row that cannot be read does not keep the
            // following rows from being checked.
            try {
                const std::string field = findUnknown(row.Fields());
                row.Require(field.empty(), "{} is no field of the record", field);
            } catch (const engine::Error& error) {
                // The text goes in as an argument, because braces in it would be taken for
                // placeholders in a format string.
                row.Require(false, "{}", error.what());
            }
        }
    }
}
