#pragma once

#include "foundation/records/CommonViewType.h"

namespace Tovren::Data::Cost {

/// The values are the codes of the tables; 3 is reserved.
enum class CostType { Gold = 0, Cash = 1, RebirthPoint = 2, Ads = 4 };

/// A price.
struct CostData {
    CostType Type = CostType::Gold;
    int Cost = 0;

    /// The message for a price that cannot be paid.
    static constexpr CommonViewType GetViewType(CostType type) {
        switch (type) {
            case CostType::Cash: return CommonViewType::NotFoundJewel;
            case CostType::RebirthPoint: return CommonViewType::NotFoundRebirthPoint;
            default: return CommonViewType::NotFoundGold;
        }
    }
};

}  // namespace Tovren::Data::Cost

using Tovren::Data::Cost::CostData;
using Tovren::Data::Cost::CostType;
