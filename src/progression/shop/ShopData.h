#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/CostData.h"
#include "foundation/records/RewardData.h"

/// A product: a row of "ShopData.json".
struct ShopData {
    static constexpr int kOnSale = 1;

    /// Also names its picture.
    int index = 0;
    /// The currency that a product for jewels grants.
    RewardType productCode = RewardType::Gold;
    /// Which `AdvertProduct` it is.
    int rewardCode = 0;
    /// The amount of currency, the seconds of a boost or the number of supply ships.
    int rewardValue = 0;
    /// Jewels or an advert.
    CostType unit = CostType::Cash;
    int price = 0;
    /// In this and in `chance`, every run of digits is shown as the first, with thousands separators.
    std::string productName;
    /// A second line; "0" for none.
    std::string chance;
    int productState = 0;

    bool IsAdvert() const { return unit == CostType::Ads; }

    ENGINE_RECORD(index, productCode, rewardCode, rewardValue, unit, price, productName, chance, productState)
};
