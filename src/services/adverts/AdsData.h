#pragma once

#include <string>

#include "foundation/framework/CustomEvent.h"

namespace Tovren::Ads::Admob {

/// What a rewarded advert is watched for.
enum class AdsTag { AutoCreate, AutoMerge, ReduceMergeCreateTime, DoubleGold, SupplyBox, StageWarp, DoubleStar, End };

/// The outcomes of one purpose's adverts. The provider's callbacks only set the flags; the events
/// come from the next poll.
struct AdsData {
    engine::Signal<> OnGetRewardVideo;
    engine::Signal<> OnCloseAds;
    EventOneParam<std::string> OnFailedAds;

    /// A reward has been earned; it does not mean that an advert is on screen.
    bool IsShowAds = false;
    bool IsCloseAds = false;
    bool IsFailedAds = false;

    void CheckAdsState(const std::string& failedMessage) {
        // Cleared first, or a listener that fails would be paid again in every frame.
        if (std::exchange(IsShowAds, false)) OnGetRewardVideo.Raise();
        if (std::exchange(IsCloseAds, false)) OnCloseAds.Raise();
        if (std::exchange(IsFailedAds, false)) OnFailedAds.Raise(failedMessage);
    }
};

}  // namespace Tovren::Ads::Admob

using Tovren::Ads::Admob::AdsData;
using Tovren::Ads::Admob::AdsTag;
