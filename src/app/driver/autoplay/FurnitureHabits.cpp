/*
 * Places, upgrades and combines furniture through the interior screens. Each decision is taken
 * from a Furniture, a snapshot that joins the stored inventory with the data of each kind and the
 * current ship. Since a snapshot does not follow later clicks, code that acts repeatedly has to
 * build a new one. The panel of a piece is opened before its buttons are used and closed
 * afterwards.
 */
#include "app/driver/autoplay/FurnitureHabits.h"

#include "app/driver/autoplay/Inventories.h"
#include "app/driver/autoplay/Research.h"
#include "garage/furniture/HomeObjectInventoryData.h"
#include "progression/quests/QuestData.h"

namespace autoplay {

namespace {

const std::string kView = "View/Interior";
const std::string kPanel = "View/InteriorSelect";

/// The furniture as it is at one moment.
struct Furniture : HomeObjectInventoryData {
    explicit Furniture(Sight& sight)
        : HomeObjectInventoryData(
              Stored<HomeObjectInventoryData>(UserData::FurnitureInventory(), UserKeys::kFurnitureInventory)),
          ship(ShipFacts(sight)) {
        // Keeps kinds parallel to the inventory, so that one piece index works for both.
        for (int index : HomeObjectIndex)
            kinds.push_back(&sight.GetRow("HomeObjectData.json", &HomeObjectData::index, index));
        // Needs the inventory and the ship, which are both set before the constructor's body runs.
        for (int piece = 0; piece < Count(); ++piece)
            if (StandsOn(piece, ship.index)) aboard.push_back(piece);
    }

    // A piece must be unplaced, not too fine for the ship and fit for it. If its type is already
    // aboard, only a higher grade is worth placing, even with room left: grade 2 replaces grade 1
    // but not another 2. A new type needs a free place.
    bool IsWorthPlacing(int piece) const {
        const HomeObjectData& kind = *kinds[piece];
        if (IsBatch[piece] || kind.objGrade > ship.shipGrade || !kind.IsBatch(Progress::Ship())) return false;
        for (int other : aboard)
            if (kinds[other]->type == kind.type) return kinds[other]->objGrade < kind.objGrade;
        return std::ssize(aboard) < ship.ship_objCount;
    }

    const SpaceshipData& ship;
    std::vector<const HomeObjectData*> kinds;
    std::vector<int> aboard;
};

void OpenPanel(Controls& controls, int piece) {
    controls.OpenFromMenu("Button/Interior");
    ClickListRow(controls, kView, piece);
}

void ClosePanel(Controls& controls) {
    controls.Click(kPanel + ">Button/Back");
    controls.Close(kView);
}

}  // namespace

bool PlaceFurniture::Act() {
    const Furniture furniture(_sight);
    for (int piece = 0; piece < furniture.Count(); ++piece) {
        if (!furniture.IsWorthPlacing(piece)) continue;
        ClickEquip(piece, 1);
        return true;
    }
    // Reached when no piece is worth placing. A quest can still be served by clicking the equip
    // button twice on a piece that is already aboard; with nothing aboard there is no such way
    // out.
    if (furniture.aboard.empty() || !_sight.IsAskedFor(QuestType::kPlaceFurniture)) return false;
    ClickEquip(furniture.aboard.front(), 2);
    return true;
}

void PlaceFurniture::ClickEquip(int piece, int times) {
    OpenPanel(_controls, piece);
    for (int i = 0; i < times; ++i) _controls.Click(kPanel + ">Button/Equip");
    ClosePanel(_controls);
}

bool ImproveFurniture::Act() {
    // The loop keeps the temporary snapshot alive, as it refers to one of its members. One piece
    // is improved per turn, the first aboard that qualifies.
    for (int piece : Furniture(_sight).aboard) {
        if (!IsWorthImproving(piece)) continue;
        OpenPanel(_controls, piece);
        while (IsWorthImproving(piece)) _controls.Click(kPanel + ">Button/Upgrade");
        ClosePanel(_controls);
        return true;
    }
    return false;
}

bool ImproveFurniture::IsWorthImproving(int piece) {
    // A fresh snapshot for every call: the upgrade loop in Act depends on seeing the new level
    // after each click, and would not notice the top level with an old one.
    const Furniture furniture(_sight);
    const HomeObjectData& kind = *furniture.kinds[piece];
    const int level = furniture.Level[piece];
    // The next level costs the default plus the variable part for each level reached, so 200 and
    // 30 make 260 at level 2. Research has the first claim on the money.
    return level < kind.maxLevel &&
           Research::CanSpare(_sight, {kind.costType, kind.costDefault + level * kind.costVariable});
}

bool CombineFurniture::Act() {
    const Furniture furniture(_sight);
    // Grouped by grade, and without the placed pieces, so that combining takes nothing off a ship.
    std::map<int, std::vector<int>> spare;
    for (int piece = 0; piece < furniture.Count(); ++piece) {
        // What is too fine for this ship is kept for the next.
        const int grade = furniture.kinds[piece]->objGrade;
        if (!furniture.IsBatch[piece] && grade <= furniture.ship.shipGrade) spare[grade].push_back(piece);
    }
    return Combine(_controls, 1, spare);
}

}  // namespace autoplay
