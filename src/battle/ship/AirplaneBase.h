#pragma once

#include <optional>

#include "battle/damage/DamagedObject.h"
#include "battle/ship/AirplaneController.h"
#include "battle/ship/PilotData.h"
#include "battle/ship/parts/AirplaneBackground.h"
#include "battle/ship/parts/AirplaneElement.h"
#include "battle/ship/parts/AirplaneMuzzle.h"
#include "engine/draw/Camera.h"
#include "foundation/records/AirplaneData.h"
#include "foundation/rules/AbilityCalculator.h"
#include "foundation/rules/BuffCalculator.h"

/// The player's ship. While it is alive it fires by itself: the pilot's bullet from its head, and
/// an element's from each turret. Its damage, interval and hit points are those of `Data`, raised by
/// the percentages of the crew, the furniture and the buffs.
class AirplaneBase : public Tovren::Object::DamagedObject {
public:
    /// A shot: bullet index, damage, muzzle, and heading in degrees.
    engine::Signal<int, float, engine::Node&, float> OnAttack;
    /// Enters the ship in the target lists: its side, its priority and itself.
    engine::Signal<Tovren::Object::DamagedObjectType, int, Tovren::Object::DamagedObject&> OnAddPriority;
    /// After the shot of a filled tube, with the element's index.
    engine::Signal<int> OnAttackElement;
    /// The researched values. Call `UpdateData` after changing them.
    AirplaneData Data;

    /// Starts over with zero stats and nobody listening to `OnAttack`; may be called again.
    virtual void Init();
    virtual void StopMovement();
    virtual void ChangeTheme(int themeCode);
    virtual void SetPilotCode(const PilotData& data);
    /// Takes only the element damage from `data`.
    virtual void SetAirplaneData(const AirplaneData& data);
    /// Recomputes the stats. The share of hit points stays, and every tube falls back to the ship's interval.
    virtual void UpdateData();
    /// Brings it back to life, at full health and size, and into the target lists.
    virtual void ResetAirplane();

    AirplaneType Type() const { return _type; }
    void SetType(AirplaneType type);
    engine::Handle<AirplaneElement> Element() const { return _element; }
    engine::Handle<engine::Node> HomeObjectParent() const { return _homeObjectParent; }
    void SetHomeObjectParent(engine::Handle<engine::Node> parent) { _homeObjectParent = std::move(parent); }
    void SetWallLoader(AddressableAssetLoader<engine::Sprite>& loader) { _airplaneBg->SetWallLoader(loader); }

    void SetAddedAbility(const AbilityData& ability);
    void SetBuff(const BuffCalculateData& buff);
    void SetHpScale(float scale);
    /// Copies `Data` into the base values that the percentages apply to.
    void ReplaceAirplaneData();

    /// The interior camera; empty in a scene without one.
    engine::Handle<engine::Camera> AirplaneCam() const { return _airplaneCam; }
    /// From now on the camera shows only this ship, and zooms with its scale.
    void SetAirplaneCam(engine::Camera& cam);
    /// Takes the interior camera off the ship, so that it outlives it.
    void SetCameraParent();

    void ChangeSortingOrder(std::string_view name, int order) { _airplaneSortingGroup->SetSorting(name, order); }
    void SetGageActive(bool isActive) { _gageObj->SetActive(isActive); }
    /// Starts dragging it.
    void SelectAirplane() { _airplaneController->StartMovement(); }

    /// The big ship gets new guns, and so a new event, with every pilot, and has none before the first.
    const engine::Signal<int, engine::Node&>& OnReTargeting() const { return _airplaneMuzzle->OnRetargeting; }
    void SetElementTarget(int elementIndex, engine::Handle<engine::Node> target);

    /// Raises `OnAttack`, unless the ship is dead.
    void Attack(int bulletIndex, float damage, engine::Node& muzzle, float angle);
    void AttackCharacter();
    /// `data` is null for an empty tube.
    void AttackElement(int elementGlassIndex, const ElementData* data);

protected:
    /// Fires from the muzzles on `muzzle`'s node from now on.
    void MountGuns(AirplaneMuzzle& muzzle);

private:
    static constexpr int kTargetPriority = 1;
    static constexpr int kEmptyTubeBullet = 10000;

    void UpdateHp();
    void ZoomCamera();

    engine::Handle<AirplaneElement> _element;
    engine::Handle<AirplaneMuzzle> _airplaneMuzzle;
    engine::Handle<AirplaneBackground> _airplaneBg;
    engine::Handle<AirplaneController> _airplaneController;
    std::optional<PilotData> _pilotData;
    engine::Handle<engine::SortingGroup> _airplaneSortingGroup;
    AbilityData _addedAbility;
    AbilityData _airplaneAbility;
    BuffCalculateData _buffCalculateData;
    engine::Vec2 _defaultScale{1.0f};
    engine::Handle<engine::Camera> _airplaneCam;
    engine::Handle<engine::Node> _homeObjectParent;
    AirplaneType _type = AirplaneType::Small;
    engine::Handle<engine::Node> _gageObj;
    /// The camera's size for each unit of the ship's scale.
    float _airplaneCamSize = 0.0f;
    /// What one `Init` has connected.
    engine::Lifetime _wiring;
};
