#pragma once

#include <array>
#include <string>

#include "engine/data/Record.h"

enum class PropertyType { Fire, Water, Wood };

/// A row of "EnemyData.json". Hit points, damage and gold are scaled by the stage factor.
struct EnemyData {
    int Index = -1;
    PropertyType Property = PropertyType::Fire;
    float Damage = 0.0f;
    float Hp = 1.0f;
    /// Seconds between two fans.
    float AttackSpeed = 0.0f;
    /// The code of its attack pattern.
    int AttackType = 0;
    /// Its template.
    std::string Name;
    int Gold = 0;
    /// Its chapter in the collection book, which leaves it out when this is negative.
    int stageCategories = 0;

    ENGINE_RECORD(Index, Property, Damage, Hp, AttackSpeed, AttackType, Name, Gold, stageCategories)
};

/// A row of "EnemyGroup.json": the kinds that arrive one after another. A negative one leaves a gap.
struct EnemyGroupData {
    static constexpr int kSlotCount = 9;

    int GroupCode = 0;
    int Enemy0 = -1;
    int Enemy1 = -1;
    int Enemy2 = -1;
    int Enemy3 = -1;
    int Enemy4 = -1;
    int Enemy5 = -1;
    int Enemy6 = -1;
    int Enemy7 = -1;
    int Enemy8 = -1;

    std::array<int, kSlotCount> Slots() const {
        return {Enemy0, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8};
    }

    ENGINE_RECORD(GroupCode, Enemy0, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8)
};
