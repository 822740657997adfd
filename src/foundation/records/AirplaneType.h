#pragma once

/// The size of the ship.
enum class AirplaneType { Small, Middle, Big, End };

inline constexpr int kAirplaneTypeCount = static_cast<int>(AirplaneType::End);
