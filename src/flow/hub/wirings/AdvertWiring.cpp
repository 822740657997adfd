#include "flow/hub/Game_GalageManager.h"
#include "garage/boosts/MergeUtil.h"
#include "services/adverts/AdsManager.h"

void Game_GalageManager::AddAdsEvent() {
    // A boost and the advert that buys it share their number.
    for (auto& [type, boost] : _mergeUtil->AdsTimer)
        AdsManager::GetInstance()
            ->AdsDatas.At(static_cast<AdsTag>(type))
            .OnGetRewardVideo.Connect(boost, &TimerAds::ResetTime);
}
