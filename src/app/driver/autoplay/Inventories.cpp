/*
 * Finds and clicks inventory rows by the entry that they show, and uses that lookup to pick what
 * goes into the combine screen.
 */
#include "app/driver/autoplay/Inventories.h"

namespace autoplay {

namespace {

constexpr int kCombined = 5;

}  // namespace

const SpaceshipData& ShipFacts(Sight& sight) {
    return sight.GetRow("SpaceshipData.json", &SpaceshipData::index, static_cast<int>(Progress::Ship()));
}

engine::Handle<InventoryBtnBase> FindListRow(engine::Node& view, int entry) {
    for (const auto& row : view.FindAllInChildren<InventoryBtnBase>())
        if (row->InventoryIndex == entry) return row;
    return {};
}

void ClickListRow(Controls& controls, const std::string& view, int entry) {
    controls.Click(FindListRow(controls.Find(view), entry)->UpgradeBtn().Node());
}

bool Combine(Controls& controls, int tab, const std::map<int, std::vector<int>>& spareByGrade) {
    // The map runs from the lowest grade up: with 4 spare of grade 0 and 6 of grade 1, it combines
    // the first five entries of grade 1 and stops there.
    for (const auto& [grade, entries] : spareByGrade) {
        if (std::ssize(entries) < kCombined) continue;
        controls.OpenFromMenu("Button/Combine");
        controls.Click(fmt::format("View/Combine>Button/Combine{}", tab));
        for (int i = 0; i < kCombined; ++i) ClickListRow(controls, "View/Combine", entries[i]);
        controls.Click("View/Combine>Object/Combine>@Button");
        controls.Close("View/Combine");
        return true;
    }
    return false;
}

}  // namespace autoplay
