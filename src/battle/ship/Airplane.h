#pragma once

#include "battle/ship/AirplaneBase.h"
#include "battle/ship/parts/AirplaneOutsideObject.h"
#include "battle/ship/tiles/AirplaneTilemap.h"

/// The big ship, whose outside and guns change with its pilot.
class Airplane : public AirplaneBase {
public:
    void Init() override;
    void StopMovement() override;
    void ChangeTheme(int themeCode) override;
    /// The new turrets hold their fire until the next `UpdateData`.
    void SetPilotCode(const PilotData& data) override;
    void ResetAirplane() override;

    void SetOutsideObjectLoader(AddressableAssetLoader<engine::Sprite>& spriteLoader,
                                AddressableAssetLoader<engine::Template>& headLoader);

private:
    engine::Handle<AirplaneOutsideObject> _airplaneOutside;
    /// A template may leave it out.
    engine::Handle<AirplaneTilemap> _airplaneTilemap;
};
