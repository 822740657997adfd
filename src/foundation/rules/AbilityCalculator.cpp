/*
 * Keeps a separate share for each source and adds the total anew on every update, so repeating an
 * update never counts it twice.
 */
#include "foundation/rules/AbilityCalculator.h"

void AbilityCalculator::UpdateAbility(AbilityIndexType index, const AbilityData& data) {
    Share(index) = data;
    CalculateAbility();
    OnUpdateData.Raise(_calculatedAbility);
}

void AbilityCalculator::CalculateAbility() {
    _calculatedAbility = Share(AbilityIndexType::Animal) + Share(AbilityIndexType::Furniture);
}
