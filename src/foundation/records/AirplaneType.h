#pragma once

/// The size of the ship.
enum class AirplaneType { Small, Middle, Big };

inline constexpr int kAirplaneTypeCount = 3;
