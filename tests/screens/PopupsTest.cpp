/*
 * Checks the shared popups and the reward box: what they show, when they close, and whether they
 * let touches through to what lies behind. Simulated time is stepped to just before and just after
 * a limit, while button taps and noted signals show how each popup answers. Most tests run on the
 * plain widget fixture; the last uses Korean texts.
 */
#include "WidgetTest.h"
#include "screens/popups/BtnPopup.h"
#include "screens/popups/CommonRewardView.h"
#include "screens/popups/CommonSelectView.h"
#include "screens/popups/CommonView.h"
#include "screens/popups/Popup.h"
#include "screens/popups/ShootingView.h"
#include "services/cloud/GpgsManager.h"

namespace {

using engine::Button;
using Popups = WidgetTest;

TEST_F(Popups, SavingReportsTheFirstResultAndThenLeaves) {
    auto& popup = MakeReady<CommonView>("screens/CommonView");
    popup.SetType(CommonViewType::Saving);
    Wait(3.0f);
    EXPECT_EQ(Shown("Text/Message"), Text(511));
    EXPECT_EQ(Shown("Text/Close"), "");

    // Both results are raised, but only the first counts: the success text stays, and the popup
    // closes about two seconds later.
    GpgsManager::GetInstance()->OnCompleteSaveData.Raise();
    GpgsManager::GetInstance()->OnFailedSaveData.Raise();
    Wait(1.9f);
    EXPECT_EQ(Shown("Text/Message"), Text(512));
    Wait(0.2f);
    EXPECT_FALSE(popup.Node().IsActive());

    // The same popup is used again for an ordinary message. Ten seconds is as long as a save may
    // take, so a timer left over from the save would show up here.
    popup.SetType(CommonViewType::MaxLevel);
    popup.Node().SetActive(true);
    Wait(10.0f);
    EXPECT_EQ(Shown("Text/Message"), Text(507)) << "the finished wait must not time out";
    Tap(At<Button>("Button/Close"));
    EXPECT_FALSE(popup.Node().IsActive());
}

TEST_F(Popups, SavingWithoutAResultFails) {
    auto& popup = MakeReady<CommonView>("screens/CommonView");
    popup.SetType(CommonViewType::Saving);
    // Without an answer the wait ends after about ten seconds with the failure text, which then
    // stays up for up to two seconds.
    Wait(10.1f);
    EXPECT_EQ(Shown("Text/Message"), Text(513));
    Wait(2.0f);
    EXPECT_FALSE(popup.Node().IsActive());
}

TEST_F(Popups, AQuestionAlwaysEndsWithItsClosing) {
    auto& popup = MakeReady<CommonSelectView>("screens/CommonSelectView");
    Note(popup.OnClickYesBtn, "yes");
    Note(popup.OnClose, "close");

    // The code given to Show comes back with the yes, here 7, and a closing with -1 follows.
    // Dismissing the question gives the closing alone.
    popup.Show(CommonSelectViewType::ReloadGame, 7);
    EXPECT_EQ(Shown("Text/Message"), Text(1101) + "\n" + Text(1102));
    Tap(At<Button>("Button/Yes"));
    EXPECT_EQ(TakeHeard(), "yes7 close-1");

    popup.Show(CommonSelectViewType::SuggestBuy, 8);
    Tap(At<Button>("Button/Close"));
    EXPECT_EQ(TakeHeard(), "close-1");
}

TEST_F(Popups, TheCommonOnesBlockWhatIsBehindThem) {
    auto& behind = Make<Button>("ui/Button");
    behind.Node().SetAnchoredPosition({0.0f, -560.0f});
    Note(behind.OnClick, "click");
    // Each popup is made after the button and so lies over it, and is hidden before the next so
    // that each one is tested by itself.
    for (const auto* id : {"screens/CommonView", "screens/CommonSelectView", "screens/CommonRewardView"}) {
        auto& popup = Make<UiView>(id);
        Tap(behind);
        popup.Node().SetActive(false);
        EXPECT_EQ(TakeHeard(), "") << id;
    }

    // The reward overlay is the exception: its effect plays, even for an empty reward list, while
    // taps still reach the button behind it.
    auto& overlay = MakeReady<ShootingView>("screens/ShootingView");
    overlay.ShootReward({});
    Tap(behind);
    EXPECT_TRUE(Named<engine::ParticleSystem>("Particle").IsPlaying());
    EXPECT_EQ(TakeHeard(), "click");
}

TEST_F(Popups, ARewardShowsWhatSuitsItsKind) {
    auto& box = MakeReady<RewardBox>("widgets/RewardBox");
    // Only the entries that the cases below refer to are filled in, at the same indices.
    box.HomeObjectDatas[4].name = "sofa";
    box.HomeObjectDatas[4].interiorName = "Sofa";
    box.ElementDatas[2].index = 2;
    box.ElementDatas[2].name = "Lightning";
    box.AnimalDatas[5].grade = 3;
    box.AnimalDatas[5].name = "Miso";
    // Gives the icons time to load before the first case reads a sprite name.
    Wait(1.0f);

    struct Case {
        RewardData reward;
        std::string icon, name, count, stars;
    };
    // Grades and fighter indices count from zero: grade 3 gives four stars, and fighter 0 is
    // "Grade 1 Fighter" with icon merge_01.
    const Case cases[] = {
        {{RewardType::Gold, 0, 1500}, "icon0", "", "X1500", ""},
        {{RewardType::Interior, 4, 1}, "sofa", "Sofa", "", "<sprite=4>"},
        {{RewardType::Element, 2, 30}, "2", "Lightning", "X30", ""},
        {{RewardType::Character, 5, 1}, "", "Miso", "", "<sprite=5><sprite=5><sprite=5><sprite=5>"},
        {{RewardType::MergeFighter, 0, 2}, "merge_01", "Grade 1 Fighter", "X2", ""},
        {{RewardType::Buff, 0, 1}, "merge_01", "", "", ""},
    };
    auto& icon = At<engine::Image>("Image/Reward");
    // Searches inactive nodes too, because the stars are hidden for kinds that have none.
    auto& stars = *box.Node().FindInChildren<StarText>(engine::Search::All)->Node().Get<engine::Label>();
    for (const Case& each : cases) {
        SCOPED_TRACE(engine::EnumName(each.reward.RewardType));
        box.SetReward(each.reward);
        EXPECT_EQ(icon.IsLive() ? icon.GetSprite().Name() : "", each.icon);
        // The animated figure takes the place of the icon, so exactly one of the two is visible.
        EXPECT_EQ(At<engine::Node>("Object/SpineImg").IsActive(), each.icon.empty());
        EXPECT_EQ(Shown("Text/Info0"), each.name);
        EXPECT_EQ(Shown("Text/Count"), each.count);
        EXPECT_EQ(stars.IsLive() ? stars.Text() : "", each.stars);
    }
}

TEST_F(Popups, ARewardThatComesBeforeTheIconsStillGetsItsOwn) {
    auto& box = MakeReady<RewardBox>("widgets/RewardLine");
    // Neither reward can show its icon yet. Once the icons are there, the later reward must win:
    // index 9 gives merge_10, not the gold icon.
    box.SetReward({RewardType::Gold, 0, 1});
    box.SetReward({RewardType::MergeFighter, 9, 1});
    Wait(1.0f);
    EXPECT_EQ(At<engine::Image>("Image/Reward").GetSprite().Name(), "merge_10");
}

TEST_F(Popups, TheRewardBouncesInWhileTheGameStandsStill) {
    auto& popup = MakeReady<CommonRewardView>("screens/CommonRewardView");
    popup.Node().SetActive(false);
    // With the time scale at zero, the bounce can only reach full size if it runs on unscaled
    // time. The popup is hidden first so that showing it starts the bounce afresh.
    engine::Time::SetScale(0.0f);
    popup.Node().SetActive(true);
    EXPECT_EQ(At<engine::Node>("Object/Panel").LocalScale().x, 0.0f);
    Wait(0.6f);
    EXPECT_EQ(At<engine::Node>("Object/Panel").LocalScale().x, 1.0f);
}

TEST_F(Popups, APlainOneClosesInTimeOrWhileBackIsHeld) {
    auto& popup = *Build(R"({"active": false, "Popup": {}})").Get<Popup>();
    popup.ShowPopup(2.0f);
    Wait(1.9f);
    EXPECT_TRUE(popup.Node().IsActive());
    Wait(0.2f);
    EXPECT_FALSE(popup.Node().IsActive());

    // The key has been down for five frames before the popup appears, so it is the held state that
    // closes it and not a new press.
    engine::Input::FeedKey(engine::Key::Back, true);
    Step(5);
    popup.ShowPopup(0.0f);
    Step(2);
    EXPECT_FALSE(popup.Node().IsActive());

    engine::Input::FeedKey(engine::Key::Back, false);
    // A duration of zero means no time limit, so with the key released the popup is still open
    // after five seconds.
    popup.ShowPopup(0.0f);
    Wait(5.0f);
    EXPECT_TRUE(popup.Node().IsActive());
}

TEST_F(Popups, OneWithButtonsKeepsOnlyItsLatestAction) {
    auto& popup = Make<BtnPopup>("widgets/BtnPopup");
    Note(popup.OnClosePopup, "closed");
    auto& ok = Named<Button>("Ok");
    // Has to be read before Init, which moves the button to the centre when the first argument is
    // false and back to this position when it is true.
    const float authoredX = ok.Node().AnchoredPosition().x;
    std::string done;

    popup.Init(false, "First", [&] { done += "first"; });
    EXPECT_EQ(ok.Node().AnchoredPosition().x, 0.0f);
    popup.Init(true, "Second", [&] { done += "second"; });
    EXPECT_EQ(ok.Node().AnchoredPosition().x, authoredX);
    Tap(ok);
    EXPECT_EQ(done, "second");

    // The log is first read here, so Ok and Cancel together have raised a single closing.
    Tap(Named<Button>("Cancel"));
    EXPECT_EQ(TakeHeard(), "closed");
    EXPECT_FALSE(popup.Node().IsActive());
}

class KoreanPopups : public WidgetTest {
protected:
    KoreanPopups() : WidgetTest("ko") {}
};

TEST_F(KoreanPopups, AFighterRewardIsNamedByItsGrade) {
    // Index 9 is again named as grade 10, but the Korean text puts the number first.
    MakeReady<RewardBox>("widgets/RewardBox").SetReward({RewardType::MergeFighter, 9, 1});
    EXPECT_EQ(Shown("Text/Info0"), "10단계 머지파이터");
}

}  // namespace
