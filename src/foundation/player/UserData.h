#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/player/UserDataFormat.h"
#include "foundation/player/UserKeys.h"
#include "foundation/records/CostData.h"
#include "foundation/records/RewardData.h"

/// The player's progress. Every change is set in the preferences at once; there is no other save. A frame
/// of the game holds their flushes and writes all it has changed at its end, in one transaction.
/// Sums saturate. The currency operations throw `engine::Error` for a kind that has no balance.
class UserData {
public:
    using TextStore = UserDataFormat<std::string>;

    static UserDataFormat<float>& FloatData();
    static UserDataFormat<int>& IntData();
    static TextStore& StringData();
    // Each of these holds one JSON text, which is empty until something is saved.
    static TextStore& AnimalInventory();
    static TextStore& FurnitureInventory();
    static TextStore& ElementInventory();
    static TextStore& MergePositionData();
    static TextStore& PartsInventory();

    static engine::Signal<CostType, int>& OnUsedUserData();
    static engine::Signal<RewardType, int>& OnAddUserData();
    // Rewards that are not currency, with their code and, where it counts, their amount.
    static engine::Signal<int>& OnGetAnimal();
    static engine::Signal<int>& OnGetInterior();
    static engine::Signal<int, int>& OnGetElement();
    static engine::Signal<int, int>& OnGetMergeAirplane();

    /// Registers the keys. Only the first call does anything.
    static void InitUserData();
    /// Registers the two keys of each mission kind, in the order of `kinds`, which the cloud save follows.
    static void RegisterMissionKeys(const std::vector<int>& kinds);
    /// Reads the stored value of every key that is registered by now. A value that is not of the key's
    /// type, or that play cannot leave in it, is kept aside as a damaged text is, and the key is given its
    /// default.
    static void LoadAllUserData();
    static void LoadStringData(TextStore& store);
    static void SaveIntUserData(const std::string& key);
    static void SaveFloatUserData(const std::string& key);
    static void SaveStringUserData(const TextStore& store, const std::string& key);

    /// Empty for a kind that has no balance.
    static std::string GetCostKey(CostType cost);
    static std::string GetRewardKey(RewardType type);
    static bool HasCost(CostType cost, int costValue);
    /// Does not check the balance: ask `HasCost` first.
    static void UsedUserData(CostType cost, int costValue);
    static void AddUserData(const RewardData& reward);
    static void AddUserData(RewardType type, int reward);
    /// These two raise no event.
    static void AddUserData(const std::string& key, int value);
    static void AddUserData(const std::string& key, int index, int value);

    /// Runs `restore`, which puts another copy of the progress into the stores, and saves the result
    /// as one. The running scene still holds the old progress and would write it back, so the stores
    /// ignore every assignment from now until the next scene has been loaded.
    static void ReplaceProgress(const std::function<void()>& restore);
    /// Makes the stores ignore every assignment until the next scene has been loaded.
    static void Lock();
    static bool IsLocked();

    /// Ends the stores' queued subscriptions and the events' listeners. Changes are still saved.
    static void Dispose();
};
