#pragma once

#include <algorithm>
#include <array>

#include "foundation/records/TimerAdsType.h"
#include "services/adverts/AdsData.h"

/// One of the things that the shop gives for an advert.
struct AdvertProduct {
    // The `index` and `rewardCode` that it has in "ShopData.json".
    int index;
    int rewardCode;
    AdsTag advert;
    TimerAdsType timer;
};

inline constexpr std::array<AdvertProduct, kTimerAdsCount> kAdvertProducts{{
    {13, 7, AdsTag::AutoMerge, TimerAdsType::AutoMerge},
    {14, 8, AdsTag::AutoCreate, TimerAdsType::AutoCreate},
    {15, 9, AdsTag::ReduceMergeCreateTime, TimerAdsType::ReduceMergeCreate},
    {16, 10, AdsTag::DoubleGold, TimerAdsType::DoubleGold},
    {17, 11, AdsTag::SupplyBox, TimerAdsType::SupplyBox},
}};

/// Null for an unknown code.
inline const AdvertProduct* FindAdvertProduct(int rewardCode) {
    const auto* const found = std::ranges::find(kAdvertProducts, rewardCode, &AdvertProduct::rewardCode);
    return found == kAdvertProducts.end() ? nullptr : &*found;
}
