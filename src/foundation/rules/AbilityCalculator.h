#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "foundation/records/AbilityType.h"
#include "foundation/rules/PercentageSet.h"

enum class AbilityIndexType { Animal, Furniture, End };

using AbilityData = PercentageSet<AbilityType>;

/// Adds up what the crew and the furniture give the ship.
class AbilityCalculator : public engine::Lifetime {
public:
    /// Later updates only; `AllAbility` is the total so far.
    engine::Signal<const AbilityData&> OnUpdateData;

    /// Replaces one source's share with a copy of `data`, and publishes the total.
    void UpdateAbility(AbilityIndexType index, const AbilityData& data);
    void CalculateAbility();
    const AbilityData& AllAbility() const { return _calculatedAbility; }

private:
    AbilityData& Share(AbilityIndexType index) { return _abilityData.at(static_cast<std::size_t>(index)); }

    std::array<AbilityData, static_cast<std::size_t>(AbilityIndexType::End)> _abilityData;
    AbilityData _calculatedAbility;
};
