#pragma once

#include "engine/data/Record.h"

/// A numbered tuning value: a row of "VariableData.json".
struct VariableData {
    int var_Code = 0;
    int var_Value = 0;

    ENGINE_RECORD(var_Code, var_Value)
};

namespace VariableCode {

/// How far a crew animal walks in a frame.
inline constexpr int kAnimalWalkSpeed = 0;
/// The furniture that a new player owns.
inline constexpr int kStarterFurniture[] = {5, 6, 7, 8};
/// Seconds before a used boost's advert can be watched again.
inline constexpr int kBoostReuseSeconds = 9;
inline constexpr int kTutorialAnimal = 10;
inline constexpr int kTutorialFurniture = 11;
inline constexpr int kTutorialJewels = 12;
/// The finger points at the return button only while the best stage is below this.
inline constexpr int kReturnHintStage = 13;

/// Every code above: the game asks for each of them.
inline constexpr int kAll[] = {kAnimalWalkSpeed,     kStarterFurniture[0], kStarterFurniture[1], kStarterFurniture[2],
                               kStarterFurniture[3], kBoostReuseSeconds,   kTutorialAnimal,      kTutorialFurniture,
                               kTutorialJewels,      kReturnHintStage};

}  // namespace VariableCode
