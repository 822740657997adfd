#pragma once

#include <memory>
#include <string>

#include "foundation/framework/SingletonBase.h"
#include "platform/Settings.h"
#include "platform/adverts/AdvertNetwork.h"
#include "services/adverts/AdsData.h"

namespace Tovren::Ads::Admob {

/// Keeps a rewarded video loaded, shows it on request and reports the outcome to the purpose of the
/// latest request.
///
///     ads->AdsDatas.At(AdsTag::DoubleStar).OnGetRewardVideo.Connect(*this, &ReturnView::PayDouble);
///     ads->ShowRewardVideoAds(AdsTag::DoubleStar);
class AdsManager : public SingletonBase<AdsManager> {
public:
    engine::OrderedMap<AdsTag, AdsData> AdsDatas;
    /// Uses the provider's test units.
    bool IsTestAds = false;
    /// Grants every request without an advert.
    bool IsRemoveAds = false;
    /// Whether an advert is on screen.
    engine::Observable<bool> IsShowAds;

    /// Ignored while an advert is on screen, granted for free before the provider is set up, and
    /// dropped without an event when no video has loaded within a few seconds.
    void ShowRewardVideoAds(AdsTag ads);

    /// Granted when the advert closes, or at once when none is loaded.
    void ShowIntersistialAds(AdsTag ads);
    void LoadIntersistialAds();
    void InitBanner();
    void RemoveBanner();

private:
    static constexpr float kLateLoadSeconds = 5.0f;

    void Awake() override { Init(); }
    void Update() override;

    void Init();
    void InitRewardVideo();
    void LoadRewardVideo();
    void CheckRewardVideoLoaded();
    void OnRewardVideoOpening();
    void OnRewardVideoClosed();
    void OnRewardVideoRewarded();
    void OnRewardVideoFailed(const std::string& message);
    void OnIntersistialClosed();
    const platform::AdvertUnits& Units() const;
    AdsData& LatestRequest() { return AdsDatas.At(_rewardAdsIdx); }

    /// The provider's own; null until it is initialised.
    platform::FullScreenAdvert* _rewardVideoAd = nullptr;
    std::unique_ptr<platform::FullScreenAdvert> _intersistialAds;
    std::unique_ptr<platform::BannerAdvert> _bannerView;
    std::string _failedLoadMessage;
    bool _isInitAds = false;
    AdsTag _rewardAdsIdx = AdsTag::AutoCreate;
    engine::Subscription _lateLoadWait;
};

}  // namespace Tovren::Ads::Admob

using Tovren::Ads::Admob::AdsManager;
