/*
 * Turns the provider's advert callbacks into results for each tag. A request stores its tag in
 * _rewardAdsIdx, the callbacks set flags on that tag's AdsData, and the next poll in Update raises
 * the events, so listeners never run inside a provider callback. One rewarded video object serves
 * all the tags, while an interstitial is created anew for each load.
 */
#include "services/adverts/AdsManager.h"

#include "services/analytics/AppsFlyerObject.h"

namespace Tovren::Ads::Admob {

void AdsManager::Init() {
    // End is only the bound and gets no entry. The entries must exist before a request or a
    // callback looks up its tag.
    for (int tag = 0; tag < static_cast<int>(AdsTag::End); ++tag) AdsDatas.TryAdd(static_cast<AdsTag>(tag));
    platform::Adverts().Initialize(*this, [this](const platform::AdvertNetwork::AdapterStates& adapters) {
        for (const auto& [name, state] : adapters)
            engine::Log("Adapter: {} {}", name,
                        state == platform::AdapterState::Ready ? "is initialized." : "not ready.");
        // Until this is set, Update neither polls nor creates the video. A free grant made earlier
        // keeps its flag and is paid by the first poll afterwards.
        _isInitAds = true;
    });
}

void AdsManager::Update() {
    if (!_isInitAds) return;
    // Runs once, as the pointer is not cleared again, so the handlers are connected a single time.
    if (!_rewardVideoAd) InitRewardVideo();
    for (auto& [tag, data] : AdsDatas) data.CheckAdsState(_failedLoadMessage);
}

const platform::AdvertUnits& AdsManager::Units() const {
    return IsTestAds ? platform::CurrentSettings().testAdvertUnits : platform::CurrentSettings().advertUnits;
}

void AdsManager::InitRewardVideo() {
    _rewardVideoAd = &platform::Adverts().RewardedVideo();
    _rewardVideoAd->OnOpening.Connect(*this, &AdsManager::OnRewardVideoOpening);
    _rewardVideoAd->OnClosed.Connect(*this, &AdsManager::OnRewardVideoClosed);
    _rewardVideoAd->OnRewarded.Connect(*this, &AdsManager::OnRewardVideoRewarded);
    _rewardVideoAd->OnFailedToLoad.Connect(*this, &AdsManager::OnRewardVideoFailed);
    LoadRewardVideo();
}

void AdsManager::LoadRewardVideo() {
    if (_rewardVideoAd && !_rewardVideoAd->IsLoaded()) _rewardVideoAd->Load(Units().rewardedVideo);
}

void AdsManager::ShowRewardVideoAds(AdsTag ads) {
    // This is the manager's own IsShowAds, for an advert on screen. The field of the same name in
    // AdsData means an earned reward.
    if (IsShowAds.Value()) return;
    AdsData& request = AdsDatas.At(ads);
    if (IsRemoveAds || !_rewardVideoAd) {
        engine::Log("failed");
        // A free grant takes the same path as an earned one, through the next poll. No close event
        // follows it, and _rewardAdsIdx keeps the earlier tag.
        request.IsShowAds = true;
        return;
    }
    _rewardAdsIdx = ads;
    // An earlier request that went on waiting would show a second video as soon as this one closed.
    _lateLoadWait.End();
    if (_rewardVideoAd->IsLoaded()) {
        engine::Log("show reward ads");
        _rewardVideoAd->Show();
    } else {
        engine::Log("load failed reward ads");
        LoadRewardVideo();
        CheckRewardVideoLoaded();
    }
}

void AdsManager::CheckRewardVideoLoaded() {
    // Looks in each frame whether the video has loaded, and shows it once. The wait ends early if
    // this tag's OnFailedAds is raised, or after 5 seconds; a video that arrives in the sixth
    // second is kept for a later request.
    _lateLoadWait = engine::Frames()
                        .Where([this] { return _rewardVideoAd->IsLoaded(); })
                        .TakeUntil(LatestRequest().OnFailedAds.Events())
                        .TakeUntil(engine::Seconds(kLateLoadSeconds))
                        .First()
                        .Connect(*this, [this] { _rewardVideoAd->Show(); });
}

void AdsManager::OnRewardVideoOpening() {
    IsShowAds.Set(true);
    engine::Log("rewardvideo Opened");
    AppsFlyerObject::SendEvent(AttributionEvents::kVideoClick);
}

void AdsManager::OnRewardVideoClosed() {
    LatestRequest().IsCloseAds = true;
    IsShowAds.Set(false);
    LoadRewardVideo();
    engine::Log("close reward video");
}

void AdsManager::OnRewardVideoRewarded() {
    // If the reward and the close both arrive before the next poll, CheckAdsState still raises the
    // reward first, whichever callback came first.
    LatestRequest().IsShowAds = true;
    AppsFlyerObject::SendEvent(AttributionEvents::kVideoRewarded);
}

void AdsManager::OnRewardVideoFailed(const std::string& message) {
    _failedLoadMessage = message;
    // A load that no request asked for reports here too: to the latest tag, or to AutoCreate when
    // there has been none.
    LatestRequest().IsFailedAds = true;
    engine::Log("_rewardVideoAd OnAdFailedToLoad :{}", message);
}

void AdsManager::ShowIntersistialAds(AdsTag ads) {
    AdsData& request = AdsDatas.At(ads);
    if (IsRemoveAds || !_intersistialAds) {
        request.IsShowAds = true;
        return;
    }
    _rewardAdsIdx = ads;
    if (_intersistialAds->IsLoaded()) {
        engine::Log("show intersistial ads");
        _intersistialAds->Show();
    } else {
        engine::Log("load failed intersistial ads");
        LoadIntersistialAds();
        // Granted without waiting; the load just started can only serve a later request.
        request.IsShowAds = true;
    }
}

void AdsManager::LoadIntersistialAds() {
    // The handlers belong to the advert object, so each new one has to be connected again before
    // it loads.
    _intersistialAds.reset();
    _intersistialAds = platform::Adverts().CreateInterstitial();
    _intersistialAds->OnFailedToLoad.Connect(
        *this, [](const std::string& message) { engine::Log("IntersistialAds Load Failed : {}", message); });
    _intersistialAds->OnClosed.Connect(*this, &AdsManager::OnIntersistialClosed);
    _intersistialAds->OnLoaded.Connect(*this, [] { engine::Log("IntersistialAds Loaded"); });
    _intersistialAds->OnOpening.Connect(*this, [this] {
        IsShowAds.Set(true);
        engine::Log("IntersistialAds Opened");
    });
    _intersistialAds->Load(Units().interstitial);
}

void AdsManager::OnIntersistialClosed() {
    LoadIntersistialAds();
    IsShowAds.Set(false);
    // For an interstitial, closing is what earns the reward. IsCloseAds is not set, so OnCloseAds
    // stays silent.
    LatestRequest().IsShowAds = true;
    engine::Log("IntersistialAds Closed");
}

void AdsManager::InitBanner() {
    _bannerView = platform::Adverts().CreateBanner();
    _bannerView->Load(Units().banner);
}

void AdsManager::RemoveBanner() {
    _bannerView.reset();
}

}  // namespace Tovren::Ads::Admob
