#pragma once

/// What becomes of a seat.
enum class AnimalEquipType { Lock = -2, Empty = -1, Seat = 0 };
