/*
 * Buys research in visits: ChooseRow picks one row, Act buys it and asks again until nothing
 * qualifies or the visit's limit is reached. ChooseRow serves quests first, then takes the
 * cheapest row that passes a price test, and Matters decides how strict that test is. CanSpare
 * holds a price from outside against the same rows, before it is spent.
 */
#include "app/driver/autoplay/Research.h"

#include "foundation/records/GameLimits.h"
#include "garage/fighters/Player.h"
#include "progression/quests/QuestData.h"
#include "progression/research/ResearchView.h"
#include "screens/upgrade/UpgradeElement.h"

namespace autoplay {

namespace {

constexpr int kGradesThatMatter = 3;
constexpr int kMostPurchasesAVisit = 25;
/// A trifle is at most one part in so many of the balance.
constexpr int kTrifle = 20;
/// And a smaller gain may cost one part in so many of the cheapest research.
constexpr int kSpare = 2;

std::vector<engine::Handle<UpgradeElement>> Rows(Sight& sight) {
    return sight.The<ResearchView>().Node().FindAllInChildren<UpgradeElement>(engine::Search::All);
}

}  // namespace

bool Research::Act() {
    // Asked before the screen is opened, so that a visit with nothing to buy costs no clicks.
    if (!ChooseRow()) return false;
    _controls.Click("View/Top>Button/Research");
    for (int purchases = 0; purchases < kMostPurchasesAVisit; ++purchases) {
        const std::optional<int> row = ChooseRow();
        if (!row) break;
        engine::Node& node = Rows(_sight)[*row]->Node();
        // Rows finds hidden rows too. An inactive one is reached through its tab first: 0 for the
        // ship's properties, 1 for the fighters' grades.
        if (!node.IsActiveInHierarchy())
            _controls.Click(fmt::format("View/Research>Button/Research{}", *row < kAirplanePropertyCount ? 0 : 1));
        _controls.Click(node, "Button/Upgrade");
    }
    _controls.Close("View/Research");
    return true;
}

std::optional<int> Research::ChooseRow() {
    const auto rows = Rows(_sight);
    std::optional<int> cheapest;
    std::optional<CostType> savingUp;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const std::optional<CostData> price = rows[row]->Price();
        if (!price || !IsAskedFor(row)) continue;
        if (price->Cost <= Progress::Balance(price->Type)) return row;
        // Only when it is nearly within reach: a far goal must not stop all research.
        if (price->Cost / kSpare <= Progress::Balance(price->Type)) savingUp = price->Type;
    }
    for (int row = 0; row < std::ssize(rows); ++row) {
        const std::optional<CostData> price = rows[row]->Price();
        // While nothing is being saved for, savingUp is empty and equals no type, so this skips no
        // priced row.
        if (!price || price->Type == savingUp) continue;
        // With a balance of 1000, a row that matters may cost up to 1000, but another only up to
        // 50.
        if (price->Cost > Progress::Balance(price->Type) / (Matters(_sight, row) ? 1 : kTrifle)) continue;
        if (!cheapest || price->Cost < rows[*cheapest]->Price()->Cost) cheapest = row;
    }
    return cheapest;
}

bool Research::IsAskedFor(int row) {
    if (row < kAirplanePropertyCount) return _sight.IsAskedFor(QuestType::kResearchDamage + row);
    if (!_sight.IsAskedFor(QuestType::kResearchFighters)) return false;
    const int grade = _sight.AskedCode(QuestType::kResearchFighters);
    // A negative code accepts any grade that matters; code 2 fits only the row two after the first
    // fighter row.
    return grade < 0 ? Matters(_sight, row) : grade == row - kAirplanePropertyCount;
}

bool Research::Matters(Sight& sight, int row) {
    if (row < kAirplanePropertyCount) return true;
    int top = 0;
    for (const auto& fighter : sight.Fighters()) top = std::max(top, fighter->MergeIndex);
    const int grade = row - kAirplanePropertyCount;
    // With a top grade of 5, this admits grades 3, 4 and 5.
    return grade <= top && grade > top - kGradesThatMatter;
}

bool Research::CanSpare(Sight& sight, CostData price) {
    if (price.Cost > Progress::Balance(price.Type)) return false;
    const auto rows = Rows(sight);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const std::optional<CostData> research = rows[row]->Price();
        // Research that matters and costs 100 in the same currency blocks a price of 51, but not
        // one of 50.
        if (research && research->Type == price.Type && price.Cost > research->Cost / kSpare && Matters(sight, row))
            return false;
    }
    return true;
}

}  // namespace autoplay
