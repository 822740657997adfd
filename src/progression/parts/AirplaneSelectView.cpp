/*
 * Lets the player pick a ship size and marks the chosen one. UpdateParts works out which sizes are
 * unlocked from the purchase table, which therefore has to be set before SetPartsInventory or
 * UpdateParts is called. A press on an unlocked size moves the marker first and then announces the
 * choice.
 */
#include "progression/parts/AirplaneSelectView.h"

namespace {

constexpr int kExploringText = 700;
constexpr int kTitleText = 1900;

}  // namespace

engine::Task<> AirplaneSelectView::Init() {
    co_await DefaultUiView::Init();
    _exploringRect = GetObject("Object/Exploring");
    for (int size = 0; size < kAirplaneTypeCount; ++size) {
        engine::Button& button = *GetButton(fmt::format("Button/Airplane{}", size));
        _selectBtnRects[size] = button.Node();
        button.OnClick.Connect(*this, [this, size] {
            // Checked at each press, so a size unlocked later works without connecting again.
            if (!_isUnlockAirplane[size]) return;
            SetAirplaneType(static_cast<AirplaneType>(size));
            OnChangeSpaceship.Raise(static_cast<AirplaneType>(size));
        });
    }
    Localize("Text/Title", kTitleText);
    Localize("Text/Exploring", kExploringText);
}

void AirplaneSelectView::SetSpaceshipData(const engine::OrderedMap<int, SpaceshipData>& ships) {
    for (int size = 0; size < kAirplaneTypeCount; ++size)
        GetText(fmt::format("Text/Name{}", size))->SetText(ships.At(size).shipName);
}

void AirplaneSelectView::SetPartsInventory(std::shared_ptr<const PartsInventoryData> inventory) {
    _partsInventory = std::move(inventory);
    UpdateParts();
}

void AirplaneSelectView::UpdateParts() {
    // Size 0 is skipped, as no step comes before it. Size 2 is unlocked once all parts of step 1
    // are bought.
    for (int size = 1; size < kAirplaneTypeCount; ++size) {
        const bool isUnlocked = PartsStep::IsComplete(*_partsPurchases, static_cast<AirplaneType>(size - 1));
        _isUnlockAirplane[size] = isUnlocked;
        GetImage(fmt::format("Image/Icon{}", size))->SetMaterial(isUnlocked ? engine::Material::Normal : _grayMat);
    }
}

// Moves the marker without checking the lock or raising OnChangeSpaceship.
void AirplaneSelectView::SetAirplaneType(AirplaneType airplaneType) {
    _exploringRect->SetAnchoredPosition(_selectBtnRects.at(static_cast<std::size_t>(airplaneType))->AnchoredPosition());
}
