/*
 * Looks after the ship through three menu screens: parts, ship selection and element tubes. Each
 * Act first works out from the data whether there is anything to do and opens its screen only
 * then, so an idle turn clicks nothing. BuildParts prepares the way for ChangeShip, which waits
 * until the present ship's parts are bought.
 */
#include "app/driver/autoplay/ShipHabits.h"

#include "app/driver/autoplay/Inventories.h"
#include "garage/elements/ElementInventoryData.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/quests/QuestData.h"

namespace autoplay {

namespace {

constexpr int kNumbersPerStep = 100;
/// A new player finds the screen when a quest leads there, or else by this stage.
constexpr int kCuriousStage = 20;

}  // namespace

bool BuildParts::Act() {
    const std::optional<int> finished = FinishedPart();
    if (!finished && !NextPart()) return false;
    // This holds back a finished part as well as a new one. Only the best stage of chapter 0
    // counts here, whichever chapter is being played.
    if (Progress::BestStage(0) < kCuriousStage && !_sight.IsAskedFor(QuestType::kGetParts)) return false;
    _controls.OpenFromMenu("Button/Parts");
    ClickPart(finished ? *finished : *NextPart());
    if (!finished) _controls.Confirm();
    _controls.Close("View/AirplaneParts");
    return true;
}

std::optional<int> BuildParts::FinishedPart() {
    const int part = Progress::Value(UserKeys::kPartsQuestNum);
    // A negative number means that no part is under way, which is also what NextPart requires
    // before it offers one.
    if (part < 0) return std::nullopt;
    const int goal = _sight.The<AirplanePartsView>().PartsShopData().At(part).questValue;
    return Progress::Value(UserKeys::kPartsQuestValue) >= goal ? std::optional(part) : std::nullopt;
}

std::optional<int> BuildParts::NextPart() {
    if (Progress::Value(UserKeys::kPartsQuestNum) >= 0) return std::nullopt;
    for (const auto& [number, part] : *_sight.The<AirplanePartsView>().PartsPurchases())
        if (!part.IsPurchase) return number;
    return std::nullopt;
}

void BuildParts::ClickPart(int part) {
    // Part 205 takes three clicks on Next and then Parts5; even a part below 100 takes one click
    // on Next.
    for (int page = 0; page <= part / kNumbersPerStep; ++page) _controls.Click("View/AirplaneParts>Button/Next");
    _controls.Click(fmt::format("View/AirplaneParts>Button/Parts{}", part % kNumbersPerStep));
    _controls.Click(_controls.Find("View/AirplaneParts"), "@AirplanePartsInfoView>Button/Upgrade");
}

bool ChangeShip::Act() {
    const AirplaneType ship = Progress::Ship();
    // Big is the last ship, so there is no next one to select.
    if (ship == AirplaneType::Big || !_sight.The<AirplanePartsView>().IsAllSuccessPurchaseParts(ship)) return false;
    _controls.OpenFromMenu("Button/AirplaneSelect");
    _controls.Click(fmt::format("View/AirplaneSelect>Button/Airplane{}", static_cast<int>(ship) + 1));
    _controls.Close("View/AirplaneSelect");
    return true;
}

bool LoadElements::Act() {
    const auto elements = Stored<ElementInventoryData>(UserData::ElementInventory(), UserKeys::kElementInventory);
    const SpaceshipData& ship = ShipFacts(_sight);
    // Looks for the first free tube and the first entry that is not equipped: with tubes 0 and 1
    // of 3 taken, tube is 2. If it reaches ship.element, all of the ship's tubes are full.
    int tube = 0;
    while (elements.IsSlotTaken(tube, ship.index)) ++tube;
    int entry = 0;
    while (entry < elements.Count() && elements.IsEquipped(entry)) ++entry;
    if (tube >= ship.element || entry == elements.Count()) return false;

    _controls.OpenFromMenu("Button/Element");
    // One that ran out meanwhile has renumbered the rows.
    if (const auto row = FindListRow(_controls.Find("View/Element"), entry)) {
        _controls.Click(row->UpgradeBtn().Node());
        _controls.Click("View/ElementSelect>Button/Equip");
        _controls.Click(fmt::format("View/Element>Object/ElementEquip>@ElementGlassTube#{}>@Button", tube));
    }
    _controls.Close("View/Element");
    return true;
}

}  // namespace autoplay
