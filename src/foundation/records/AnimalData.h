#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/AbilityType.h"
#include "foundation/records/CostData.h"
#include "foundation/records/StarType.h"

/// A kind of crew animal: a row of "AnimalData.json".
struct AnimalData {
    static constexpr int kTopGrade = 3;

    /// In decimal it is also the name of the animal's skin.
    int index = 0;
    int grade = 0;
    std::string name;
    std::string description;
    std::string storyDescription;
    /// The ability that the animal adds whether it is seated or not.
    AbilityType passiveCode = AbilityType::AttackDamage;
    float passiveDefault = 0.0f;
    float passiveVariable = 0.0f;
    /// The `AbilityType` codes that its seated ability is rolled from, both included.
    int randomMin = 0;
    int randomMax = 0;
    /// The key of the `AbilityRateData` rows that the rolled value is drawn from.
    int abilityDefaultRate = 0;
    float abilityVariable = 0.0f;
    CostType costType = CostType::Gold;
    int costDefault = 0;
    int costVariable = 0;
    int maxLevel = 0;

    float PassiveAt(int level) const { return passiveDefault + passiveVariable * static_cast<float>(level); }
    StarInfo GetStarInfo() const { return {grade >= kTopGrade ? StarType::Yellow : StarType::Purple, grade + 1}; }

    ENGINE_RECORD(index, grade, name, description, storyDescription, passiveCode, passiveDefault, passiveVariable,
                  randomMin, randomMax, abilityDefaultRate, abilityVariable, costType, costDefault, costVariable,
                  maxLevel)
};
