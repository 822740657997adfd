/*
 * Drives the return, result and stage-warp screens by tapping their buttons, then checks which
 * signals were raised and what the player data holds. Each test opens a view, attaches notes to
 * its signals and reads the log with TakeHeard, which also empties it. Advert results arrive
 * either from the local adverts, with an outcome set beforehand, or by raising the reward signal
 * directly.
 */
#include "platform/adverts/LocalAdverts.h"
#include "progression/ProgressionComponents.h"
#include "progression/rebirth/ResultView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/rebirth/StageAdsPopup.h"
#include "screens/WidgetTest.h"
#include "services/adverts/AdsManager.h"

namespace {

using platform::AdvertOutcome;

class RebirthTest : public WidgetTest {
protected:
    RebirthTest() { RegisterProgressionComponents(Registry()); }

    template <class T>
    T& Open(std::string_view id) {
        T& view = MakeReady<T>(id);
        Wait(1.0f);
        return view;
    }

    ReturnView& OpenReturn() {
        ReturnView& view = Open<ReturnView>("rebirth/ReturnView");
        Note(view.OnReturn, "return");
        Note(view.OnNormalReturn, "normal");
        Note(view.OnAdsReturn, "double");
        return view;
    }

    void Click(const std::string& path) { Tap(At<engine::Button>(path)); }

    // The outcome has to be set before the tap that starts the advert; the wait afterwards lets it
    // finish.
    void Watch(const std::string& button, AdvertOutcome outcome) {
        platform::LocalAdverts::SetOutcome(outcome);
        Click(button);
        Wait(1.0f);
    }

    static void RewardLate(AdsTag purpose) { AdsManager::GetInstance()->AdsDatas.At(purpose).OnGetRewardVideo.Raise(); }
    static int Stage() { return UserData::IntData().GetValue("user_stage_value"); }
};

TEST_F(RebirthTest, AnAdvertThatEndsAfterANormalReturnPaysNothing) {
    ReturnView& view = OpenReturn();
    int fades = 0;
    view.OnFadeBlackView.Connect(*this, [&fades] { ++fades; });
    Click("Button/Return");
    RewardLate(AdsTag::DoubleStar);
    EXPECT_EQ(TakeHeard(), "return normal");
    EXPECT_FALSE(view.IsLive());
    // The fade is raised between 3.8 and 4.8 seconds of waiting after the return, so both sides
    // are checked.
    Wait(3.8f);
    EXPECT_EQ(fades, 0);
    Wait(1.0f);
    EXPECT_EQ(fades, 1);
}

TEST_F(RebirthTest, TheDoubleReturnNeedsTheReward) {
    OpenReturn();
    Watch("Button/AdsReturn", AdvertOutcome::Close);
    EXPECT_EQ(TakeHeard(), "");
    Watch("Button/AdsReturn", AdvertOutcome::Reward);
    EXPECT_EQ(TakeHeard(), "return double");
}

TEST_F(RebirthTest, ChaptersOpenWithTheBestStages) {
    // In these cases chapter 1 opens once the first best reaches 199, and chapter 2 once either
    // best reaches 399: 398 in both keeps it locked.
    for (auto [best0, best1, open] :
         {std::tuple{198, 0, "0"}, {199, 0, "0 1"}, {398, 398, "0 1"}, {399, 0, "0 1 2"}, {199, 399, "0 1 2"}}) {
        UserData::IntData().SetValue("user_high_stage_0", best0);
        UserData::IntData().SetValue("user_high_stage_1", best1);
        ResultView& view = Open<ResultView>("rebirth/ResultView");
        Note(view.OnClickChapterBtn, "");
        for (std::string chapter : {"0", "1", "2"}) {
            Click("Button/Chapter" + chapter);
            EXPECT_EQ(view.GetImage("Image/Lock" + chapter)->IsLive(),
                      std::string(open).find(chapter) == std::string::npos);
        }
        EXPECT_EQ(TakeHeard(), open);
    }
}

TEST_F(RebirthTest, ALaunchAfterARebirthOffersTheWarpFirst) {
    ResultView& view = Open<ResultView>("rebirth/ResultView");
    Note(view.OnClickChapterBtn, "chapter");
    Note(view.OnShowAdsPopup, "offer");
    Note(view.OnClickLaunchBtn, "launch");
    UserData::IntData().SetValue("user_stage_value", 40);
    // A stored type that is no chapter falls back to chapter 0, so -1, 2 and 7 give chapters 0, 2
    // and 0.
    for (int stored : {-1, 2, 7}) {
        UserData::IntData().SetValue("user_stage_type", stored);
        view.ShowUserStageTypeBtn();
    }
    EXPECT_EQ(Stage(), -1);
    // With the return flag set the button raises the offer and the view stays open; without it the
    // same button launches and closes the view.
    for (int hasReturned : {1, 0}) {
        UserData::IntData().SetValue("user_return", hasReturned);
        Click("Button/Launch");
    }
    EXPECT_EQ(TakeHeard(), "chapter0 chapter2 chapter0 offer launch");
    EXPECT_FALSE(view.IsLive());
}

TEST_F(RebirthTest, TheWarpNeedsItsRewardBeforeTheOfferIsTurnedDown) {
    StageAdsPopup& popup = Open<StageAdsPopup>("rebirth/StageAdsPopup");
    Note(popup.OnClickLaunchBtn, "launch");
    popup.ShowPopup(2);
    EXPECT_EQ(Shown("Text/Message0"), "Chapter 3 " + Text(3302));
    Watch("Button/Yes", AdvertOutcome::Reward);
    EXPECT_EQ(TakeHeard(), "launch");
    EXPECT_EQ(Stage(), 29);

    // The closed advert leaves the popup waiting, No then launches, and the late reward must not
    // move the stage from 0.
    popup.ShowPopup(0);
    Watch("Button/Yes", AdvertOutcome::Close);
    Click("Button/No");
    RewardLate(AdsTag::StageWarp);
    EXPECT_EQ(TakeHeard(), "launch");
    EXPECT_EQ(Stage(), 0);
}

}  // namespace
