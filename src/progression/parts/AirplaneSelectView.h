#pragma once

#include <array>
#include <memory>

#include "foundation/records/PartsInventoryData.h"
#include "foundation/records/SpaceshipData.h"
#include "progression/parts/PartsPurchaseData.h"
#include "screens/views/DefaultUiView.h"

/// Lets the player choose which of the unlocked ships flies. A marker sits on the one in use.
class AirplaneSelectView : public DefaultUiView {
public:
    /// Also raised for the ship that is already in use.
    engine::Signal<AirplaneType> OnChangeSpaceship;

    engine::Task<> Init() override;

    void SetSpaceshipData(const engine::OrderedMap<int, SpaceshipData>& ships);
    /// Shared with the parts screen, and read again by every `UpdateParts`.
    void SetPartsPurchases(std::shared_ptr<const PartsPurchaseTable> parts) { _partsPurchases = std::move(parts); }
    void SetPartsInventory(std::shared_ptr<const PartsInventoryData> inventory);
    /// Works out which ships can be chosen.
    void UpdateParts();
    /// Only moves the marker.
    void SetAirplaneType(AirplaneType airplaneType);

private:
    engine::Material _grayMat = engine::Material::Grey;
    engine::Handle<engine::Node> _exploringRect;
    std::array<engine::Handle<engine::Node>, kAirplaneTypeCount> _selectBtnRects;
    std::shared_ptr<const PartsInventoryData> _partsInventory;
    std::shared_ptr<const PartsPurchaseTable> _partsPurchases = std::make_shared<PartsPurchaseTable>();
    std::array<bool, kAirplaneTypeCount> _isUnlockAirplane{true};

    ENGINE_FIELDS(DefaultUiView, _grayMat)
};
