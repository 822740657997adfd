#pragma once

namespace Tovren::Object {

/// The sides of the battle. They are flags, so a value can also be a mask of several sides.
enum class DamagedObjectType { Airplane = 2, Enemy = 4 };

constexpr DamagedObjectType operator|(DamagedObjectType a, DamagedObjectType b) {
    return static_cast<DamagedObjectType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether two masks have a side in common.
constexpr bool Overlaps(DamagedObjectType a, DamagedObjectType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace Tovren::Object
