#pragma once

#include <deque>
#include <vector>

#include "battle/ship/parts/ElementGlassTube.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/util/Timer.h"

/// The ship's element tubes, and a timer for each element muzzle. Tube, muzzle and timer belong
/// together by their index; a muzzle without a tube fires as an empty tube does.
class AirplaneElement : public engine::Component {
public:
    /// A timer has run out: its index, and the element in its tube or null.
    engine::Signal<int, const ElementData*> OnAttack;
    engine::Handle<AddressableAssetObjectLoader<Element>> ElementAssets;

    void Init();
    /// Replaces the timers. The new ones stand still until `SetElementAttackSpeed`.
    void SetAttackTimer(const std::vector<engine::Handle<engine::Node>>& muzzles);

    /// The seconds between two shots of an empty tube.
    float ElementAttackSpeed() const { return _elementAttackSpeed; }
    /// Starts every timer at this interval, those of the filled tubes too.
    void SetElementAttackSpeed(float seconds);

    /// Fills a tube, which then fires at the element's own interval; null empties it.
    void SetEquipElement(int index, int inventoryIdx, const ElementData* data);
    /// Starts or stops the bobbing.
    void SetAnimation(bool isActive);
    void ElementAttack(int elementGlassIdx);

private:
    /// Null when there is no such tube.
    ElementGlassTube* TubeAt(int index) const;

    std::vector<engine::Handle<ElementGlassTube>> _elementGlassTubes;
    std::deque<Timer> _elementAttackTimer;
    float _elementAttackSpeed = 0.0f;
};
