#pragma once

#include "platform/adverts/AdvertNetwork.h"

namespace platform {

/// How the stand-in's adverts end. Only `Show` puts the card on screen and leaves it to the player;
/// under `Fail` no advert is loaded and every load fails.
enum class AdvertOutcome { Reward, Close, Fail, Show };

/// Stands in for an advert provider, with a card that counts down and can be closed early.
class LocalAdverts : public AdvertNetwork {
public:
    /// `Reward` until it is set.
    static void SetOutcome(AdvertOutcome outcome);

    LocalAdverts();

    void Initialize(const engine::Lifetime& owner, std::function<void(const AdapterStates&)> onComplete) override;
    FullScreenAdvert& RewardedVideo() override { return *_rewardedVideo; }
    std::unique_ptr<FullScreenAdvert> CreateInterstitial() override;
    std::unique_ptr<BannerAdvert> CreateBanner() override;

private:
    std::unique_ptr<FullScreenAdvert> _rewardedVideo;
};

}  // namespace platform
