#pragma once

#include <map>

#include "battle/ship/AirplaneBase.h"
#include "foundation/framework/ObjectPooling.h"
#include "foundation/records/SpaceshipData.h"

/// Owns the player's ship, its tables and the interior cameras, and passes on to the current ship
/// what the rest of the game decides about it. Without a ship those calls do nothing.
class AirplaneManager : public engine::Component {
public:
    /// By ship size, then by research level.
    using LevelTables = engine::OrderedMap<AirplaneType, engine::OrderedMap<int, AirplaneData>>;

    /// The pilot of a ship without a crew member at the wheel.
    static constexpr int kDefaultPilot = 0;

    engine::Handle<AirplaneBase> MainAirplane;
    /// Its listeners give the new ship its pilot, levels and health.
    engine::Signal<AirplaneBase&> OnCreateAirplane;
    /// Just before the ship is destroyed.
    engine::Signal<AirplaneBase&> OnDestroyAirplane;
    /// After every change of pilot, always with 0.
    engine::Signal<int> OnResetPilot;
    /// By the number of the ship size.
    engine::OrderedMap<int, ::SpaceshipData> SpaceshipData;
    /// The interior cameras of the three sizes; a scene has all or none.
    engine::Handle<engine::Camera> Cam1;
    engine::Handle<engine::Camera> Cam2;
    engine::Handle<engine::Camera> Cam3;
    /// The share of its hit points that a replaced ship hands to the next.
    float HpScale = 1.0f;

    /// Fails when a table is missing or has a key twice.
    engine::Task<> Init();
    void InitData();
    const LevelTables& AirplaneDatas() const { return _airplaneDatas; }

    /// Replaces the current ship by a new one, even of the same size.
    void CreateAirplane(AirplaneType type);

    /// An animal that is no pilot leaves the ship to the default one.
    void SetPilot(int animalIndex);
    void ResetPilot();
    /// The properties are damage (0), attack speed (1) and hit points (2).
    void SubscribeAirplanePropertyLevel(int property, int level);
    /// Sets the element damage, which follows the lowest of the three levels.
    void SetMinLevel(int minLevel);
    /// Null empties the tube.
    void ChangeAirplaneElement(int batchIdx, int inventoryIdx, const ElementData* data);
    void ChangeAirplaneTheme(int themeCode);

    /// Sucks the ship into the middle of the field.
    void BlackholeAnimation();
    /// Flies it back in from below, repaired.
    void BatchAnimation();

private:
    /// An interior camera as the scene set it up.
    struct CameraHome {
        engine::Handle<engine::Camera> camera;
        engine::Vec2 position;
        float size;
    };

    void CreatePool(AirplaneType type, engine::Template prefab);
    void DestroyAirplane();
    void AttachCamera();
    /// Null without a ship, or when its table has no such level.
    const AirplaneData* FindLevel(int level) const;

    std::map<AirplaneType, ObjectPooling<AirplaneBase>> _airplanePools;
    engine::OrderedMap<int, PilotData> _pilotDatas;
    engine::OrderedMap<int, PilotData> _animalIndexPilotData;
    LevelTables _airplaneDatas;
    AddressableAssetLoader<engine::Sprite> _outsideSpriteLoader;
    AddressableAssetLoader<engine::Sprite> _wallLoader;
    AddressableAssetLoader<engine::Template> _headLoader;
    AddressableAssetObjectLoader<Element> _elementLoader;
    engine::Vec2 _airplaneScale{1.0f};
    std::map<AirplaneType, CameraHome> _cameraHomes;
    AirplaneType _curAirplaneType = AirplaneType::Small;

    ENGINE_FIELDS(Component, Cam1, Cam2, Cam3)
};
