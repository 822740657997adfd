/*
 * Collects rewards that are ready and spends jewels in the shop. Each habit checks its condition
 * before it touches a button, so a turn with nothing to gain opens no screen. Those that do open a
 * screen close it again, which leaves the way free for the next habit.
 */
#include "app/driver/autoplay/ClaimHabits.h"

#include "progression/missions/MissionView.h"
#include "progression/quests/QuestData.h"
#include "progression/shop/ShopData.h"

namespace autoplay {

bool ClaimQuest::Act() {
    if (!_sight.IsQuestComplete()) return false;
    _controls.Click("View/Quest>Button/Get");
    return true;
}

bool ClaimMissions::Act() {
    if (!_sight.The<MissionView>().HasCompleteMission()) return false;
    _controls.OpenFromMenu("Button/Mission");
    _controls.Click("View/Mission>Button/GetAllReward");
    _controls.Close("View/Mission");
    return true;
}

bool SpendJewels::Act() {
    const std::optional<int> offer = Choose();
    if (!offer) return false;
    _controls.OpenFromMenu("Button/Shop");
    _controls.Click(fmt::format("View/Shop>Object/ShopPanel0>@ShopElement#{}>Button/Get", *offer));
    _controls.Confirm();
    _controls.Close("View/Shop");
    return true;
}

std::optional<int> SpendJewels::Choose() {
    std::vector<ShopData> offers = _sight.Rows<ShopData>("ShopData.json");
    // The filter must leave the same offers in the same order as the shop's panel, because the
    // index into this list is used to pick the element there.
    std::erase_if(
        offers, [](const auto& each) { return each.unit != CostType::Cash || each.productState != ShopData::kOnSale; });
    const int jewels = Progress::Balance(CostType::Cash);
    const bool isAsked = _sight.IsAskedFor(QuestType::kSpendJewels);
    // One offer beyond reach is enough to go on saving. With 200 jewels and offers at 100 and 300
    // nothing is bought, unless a quest asks for spending; then it is the one at 100.
    if (!isAsked && std::ranges::any_of(offers, [&](const auto& each) { return each.price > jewels; }))
        return std::nullopt;

    std::optional<int> best;
    // On equal prices the later offer wins.
    for (int i = 0; i < std::ssize(offers); ++i)
        if (offers[i].price <= jewels && (!best || offers[i].price >= offers[*best].price)) best = i;
    return best;
}

}  // namespace autoplay
