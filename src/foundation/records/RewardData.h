#pragma once

namespace Tovren::Data::Reward {

/// The values are the codes of the tables.
enum class RewardType { Gold, Cash, RebirthPoint, Character, Interior, Element, MergeFighter, Buff, SupplyBox };

/// Something given to the player.
struct RewardData {
    Data::Reward::RewardType RewardType = Data::Reward::RewardType::Gold;
    /// The animal, furniture piece, element or merge level; not used for currencies.
    int RewardCode = 0;
    /// The amount. An animal or a furniture piece is always one.
    int Reward = 0;
};

}  // namespace Tovren::Data::Reward

using Tovren::Data::Reward::RewardData;
using Tovren::Data::Reward::RewardType;
