#pragma once

#include "app/driver/autoplay/Habit.h"
#include "foundation/records/SpaceshipData.h"
#include "garage/inventory/InventoryBtnBase.h"

/// What the habits about crew, furniture and elements share.
namespace autoplay {

template <class Inventory>
Inventory Stored(const UserData::TextStore& store, const std::string& key) {
    return engine::TryFromJsonText<Inventory>(store.GetValue(key)).value_or(Inventory());
}

const SpaceshipData& ShipFacts(Sight& sight);

/// The shown row of an inventory's entry; empty when there is none.
engine::Handle<InventoryBtnBase> FindListRow(engine::Node& view, int entry);
void ClickListRow(Controls& controls, const std::string& view, int entry);

/// Combines five of the lowest grade that has so many to spare, on a tab of the combine screen.
bool Combine(Controls& controls, int tab, const std::map<int, std::vector<int>>& spareByGrade);

}  // namespace autoplay
