#include "platform/Preferences.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/EventJournal.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/GdprManager.h"
#include "services/device/SupportTools.h"
#include "services/device/UUID.h"
#include "services/device/Vibrator.h"
#include "support/GameDataTest.h"

namespace {

using platform::AdvertOutcome;
using testing::ElementsAre;
using Services = HomeTest;

class Adverts : public HomeTest {
protected:
    Adverts() {
        AdsData& warp = ads->AdsDatas.At(AdsTag::StageWarp);
        warp.OnGetRewardVideo.Connect(*this, [this] { _events += "reward;"; });
        warp.OnCloseAds.Connect(*this, [this] { _events += "close;"; });
        warp.OnFailedAds.Connect(*this, [this] { _events += "fail;"; });
    }

    std::string Request(void (AdsManager::*show)(AdsTag) = &AdsManager::ShowRewardVideoAds) {
        std::invoke(show, *ads, AdsTag::StageWarp);
        Step(20);
        return std::exchange(_events, "");
    }

    engine::Handle<AdsManager> ads = AdsManager::GetInstance();

private:
    std::string _events;
};

TEST_F(Adverts, EachOutcomeReachesThePurposeOfTheLatestRequest) {
    EXPECT_EQ(Request(), "reward;") << "free before the provider is set up";
    EXPECT_EQ(Request(), "reward;close;");
    // Two requests have been made but only one pair of events is here, so the free reward is not
    // journalled.
    EXPECT_THAT(platform::EventJournal::Names(), ElementsAre("af_video_click", "af_video_true"));
    platform::LocalAdverts::SetOutcome(AdvertOutcome::Close);
    EXPECT_EQ(Request(), "close;");
    platform::LocalAdverts::SetOutcome(AdvertOutcome::Fail);
    EXPECT_EQ(Request(), "fail;");

    platform::LocalAdverts::SetOutcome(AdvertOutcome::Reward);
    // No frame runs between this request and the next, so both wait together. The one outcome goes
    // to `StageWarp`, which asked last.
    ads->ShowRewardVideoAds(AdsTag::DoubleStar);
    EXPECT_EQ(Request(), "reward;close;") << "two waiting requests show one video";
}

TEST_F(Adverts, AnInterstitialRewardsWhetherOrNotItCanBeShown) {
    auto shown = [this] { return std::ranges::count(log, "IntersistialAds Closed"); };
    EXPECT_EQ(Request(&AdsManager::ShowIntersistialAds), "reward;");
    ads->LoadIntersistialAds();
    // Loading began just before, so the advert is not ready when asked for, but the reward still
    // comes. The 20 frames of this request give it time to load.
    EXPECT_EQ(Request(&AdsManager::ShowIntersistialAds), "reward;");
    EXPECT_EQ(shown(), 0) << "it was still loading";
    // Nothing here asks for another load, so the second showing depends on the manager fetching a
    // new advert after the first.
    for (int count : {1, 2}) {
        EXPECT_EQ(Request(&AdsManager::ShowIntersistialAds), "reward;");
        EXPECT_EQ(shown(), count);
        EXPECT_FALSE(ads->IsShowAds.Value());
    }
}

TEST_F(Services, VibrationWaitsForItsSwitchAndSharingNamesTheStorePage) {
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Long);
    Vibrator::SetIsOn(true);
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
    platform::CurrentSettings().storeUrl = "https://store.test";
    SupportTools::share("Look", "a&b");
    // The exact list also proves that the vibration before the switch left no line. The "&" is
    // escaped, since it would otherwise start a new parameter in the address.
    EXPECT_THAT(log, ElementsAre("Vibrate: 0, 500", "Share via: Look: https://store.test/store/apps/details?id=a%26b"));
}

TEST_F(Services, AFirstTimeEventIsLoggedOnceForEachInstallation) {
    // The preference under the event's name marks it as logged, so setting it beforehand keeps the
    // login event out of the journal.
    platform::Preferences::SetInt(FunnelEvents::kLogin, 1);
    FirebaseManager::FirstLogEvent(FunnelEvents::kLogin);
    for (int step : {3, 3, 4}) FirebaseManager::FirstLogEvent(FunnelEvents::Tutorial(step));
    EXPECT_THAT(platform::EventJournal::Names(), ElementsAre("funnel_tutorial_3", "funnel_tutorial_4"));
    EXPECT_EQ(platform::Preferences::GetInt("funnel_tutorial_4"), 1);
}

TEST_F(Services, ConsentIsAskedInListedCountriesUntilItIsGiven) {
    const auto consent = GdprManager::GetInstance();
    for (auto [country, isAsked] : {std::pair{"CH", false}, {"", false}, {"G", false}, {"NO", true}, {"gb", true}}) {
        // An answer stored in one round would otherwise carry over into the next.
        platform::Preferences::DeleteAll();
        platform::CurrentSettings().country = country;
        consent->Init();
        EXPECT_EQ(consent->checkGdprOn(), isAsked) << country;
        EXPECT_EQ(consent->isGdprPopOn, isAsked) << country;
        // The fallback is 1, so the countries not asked pass only if a 0 was really written.
        EXPECT_EQ(platform::Preferences::GetInt("GDPR_CHECK_ON", 1), isAsked) << country;
    }
    consent->setAgree();
    consent->Init();
    EXPECT_TRUE(consent->checkGdprOn());
    EXPECT_FALSE(consent->isGdprPopOn);
}

TEST_F(Services, TheIdentifierIsMadeOnce) {
    using Tovren::UUID::UUID;
    const std::string id = UUID::UUID_LONG();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    // The short form is the last group, after 8 + 4 + 4 + 4 digits and 4 hyphens. It matches only
    // if both calls use the same identifier.
    EXPECT_EQ(UUID::UUID_SHORT(), id.substr(24));
}

}  // namespace
