/*
 * Adds a tilemap and an outside object to the base airplane. `Init` finds both among the children
 * and has to run before the pilot, the loaders or the theme are set. The tilemap is optional and
 * tested before use; the outside object is required.
 */
#include "battle/ship/Airplane.h"

using namespace engine;

void Airplane::Init() {
    AirplaneBase::Init();
    _airplaneTilemap = Node().FindInChildren<AirplaneTilemap>();
    if (_airplaneTilemap) _airplaneTilemap->Init();
    _airplaneOutside = Node().FindInChildren<AirplaneOutsideObject>();
    _airplaneOutside->Init();
}

void Airplane::StopMovement() {
    AirplaneBase::StopMovement();
    // Stays off until `ResetAirplane` switches it on again.
    Element()->SetAnimation(false);
}

void Airplane::ChangeTheme(int themeCode) {
    AirplaneBase::ChangeTheme(themeCode);
    if (_airplaneTilemap)
        _airplaneTilemap->SetActiveDefaultBackRoadTile(themeCode == AirplaneBackground::kDefaultTheme);
}

void Airplane::SetPilotCode(const PilotData& data) {
    AirplaneBase::SetPilotCode(data);
    _airplaneOutside->SetData(data);
    // The guns go on the muzzle below the outside object's head, so that head must have one.
    MountGuns(*_airplaneOutside->Head->FindInChildren<AirplaneMuzzle>());
}

void Airplane::ResetAirplane() {
    AirplaneBase::ResetAirplane();
    Element()->SetAnimation(true);
}

void Airplane::SetOutsideObjectLoader(AddressableAssetLoader<Sprite>& spriteLoader,
                                      AddressableAssetLoader<Template>& headLoader) {
    _airplaneOutside->InitOutsideLoader(spriteLoader, headLoader);
}
