/*
 * Fires the element muzzles by one looping timer each and reports what the matching tube holds at
 * that moment. `Init` finds the tubes, `SetAttackTimer` makes the timers and
 * `SetElementAttackSpeed` starts them; `SetEquipElement` then gives a single timer the interval of
 * its element. Tubes and timers are made at different times, so their counts may differ and an
 * index is checked against each list.
 */
#include "battle/ship/parts/AirplaneElement.h"

using namespace engine;

void AirplaneElement::Init() {
    _elementGlassTubes = Node().FindAllInChildren<ElementGlassTube>();
}

void AirplaneElement::SetAttackTimer(const std::vector<Handle<engine::Node>>& muzzles) {
    _elementAttackTimer.clear();
    for (int i = 0; i < std::ssize(muzzles); ++i) {
        Timer& timer = _elementAttackTimer.emplace_back();
        timer.IsLoop = true;
        timer.SetTimerUpdateObservable(Node().Frames(), [this, i] { ElementAttack(i); });
    }
}

void AirplaneElement::SetElementAttackSpeed(float seconds) {
    _elementAttackSpeed = seconds;
    for (Timer& timer : _elementAttackTimer) {
        timer.SetDuration(seconds);
        timer.IsUpdate = true;
    }
}

void AirplaneElement::SetEquipElement(int index, int /*inventoryIdx*/, const ElementData* data) {
    ElementGlassTube* tube = TubeAt(index);
    if (!tube) return;
    if (data) {
        // The same row, compared by address, keeps the element that is already there and its
        // animation.
        if (tube->Element && tube->Element->Data == data) return;
        tube->InstantiateElement(ElementAssets->GetAsset(std::to_string(data->index)), data);
        tube->PlayElementAnimation();
    } else {
        tube->DestroyElement();
    }
    // The big ship has no timers until it has a pilot.
    if (index < std::ssize(_elementAttackTimer))
        _elementAttackTimer[index].SetDuration(data ? data->attackSpeed : _elementAttackSpeed);
}

void AirplaneElement::SetAnimation(bool isActive) {
    for (const Handle<ElementGlassTube>& tube : _elementGlassTubes) {
        if (isActive) {
            tube->PlayElementAnimation();
        } else {
            tube->KillAnimation();
        }
    }
}

void AirplaneElement::ElementAttack(int elementGlassIdx) {
    const ElementGlassTube* tube = TubeAt(elementGlassIdx);
    // With two tubes and three muzzles, index 2 has no tube and reports null, just as an empty
    // tube does.
    OnAttack.Raise(elementGlassIdx, tube && tube->Element ? tube->Element->Data : nullptr);
}

ElementGlassTube* AirplaneElement::TubeAt(int index) const {
    return index >= 0 && index < std::ssize(_elementGlassTubes) ? _elementGlassTubes[index].Get() : nullptr;
}
