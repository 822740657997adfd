#pragma once

/// What crew and furniture improve, by a percentage of the ship's base value.
enum class AbilityType { AttackDamage, AttackSpeed, Hp, End };
