#pragma once

#include <array>

#include "engine/core/Error.h"

/// A percentage for each member of the enumeration `Type` below its `End`, all 0 at first.
/// Any other index throws `engine::Error`.
template <class Type>
class PercentageSet {
public:
    float& operator[](Type type) { return _values[IndexOf(type)]; }
    float operator[](Type type) const { return _values[IndexOf(type)]; }

    void Clear() { _values.fill(0.0f); }

    friend PercentageSet operator+(PercentageSet sum, const PercentageSet& other) {
        for (std::size_t i = 0; i < kCount; ++i) sum._values[i] += other._values[i];
        return sum;
    }

private:
    static constexpr auto kCount = static_cast<std::size_t>(Type::End);

    static std::size_t IndexOf(Type type) {
        auto index = static_cast<std::size_t>(type);
        if (index < kCount) return index;
        throw engine::Error(std::to_string(static_cast<int>(type)) + " is no " + engine::TypeName(typeid(Type)));
    }

    std::array<float, kCount> _values{};
};
