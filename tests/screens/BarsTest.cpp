/*
 * Exercises the top bar, the bottom bar and the round menu inside the bottom bar with taps, drags
 * and timed waits. The fixture builds them for each test and keeps two records: the view paths the
 * bars ask to open, and the log of noted signals. The tests compare both records with what is on
 * screen, and step time to either side of a limit where a hint, notice or banner should vanish.
 */
#include "engine/ui/Pointer.h"
#include "foundation/player/UserDataManager.h"
#include "screens/WidgetTest.h"
#include "screens/bars/BottomUiView.h"
#include "screens/bars/TopUiView.h"

namespace {

using engine::Vec2;
using MenuType = ExpandMenuView::MenuType;

class BarsTest : public WidgetTest {
protected:
    BarsTest() {
        Await(menu.Init());
        for (UiView* view : std::initializer_list<UiView*>{&top, &bottom, &menu})
            Note(view->OnShowCommonView, "message");
        // The menu is not connected here, yet its icons' openings are still recorded, because the
        // bottom bar passes them on.
        for (UiView* view : std::initializer_list<UiView*>{&top, &bottom})
            view->OnShowView.Connect(*this, [this](const std::string& path) { opened.push_back(path); });
        UserData::IntData().SetValue(UserKeys::kStageType, 0);
    }

    void Click(const std::string& path) { Tap(At<engine::Button>(path)); }
    bool IsShown(const std::string& image) { return top.GetImage(image)->IsLive(); }
    // Hands over the list and leaves it empty, so the next check sees only newer openings.
    std::vector<std::string> TakeOpened() { return std::exchange(opened, {}); }

    void OpenMenu() {
        // The wait lets the menu finish opening, so that later taps and drags find its icons at
        // rest.
        Click("Button/Menu");
        Wait(1.5f);
    }

    Vec2 ScreenPoint(const std::string& button) {
        return canvas.WorldToScreen(menu.GetButton(button)->Node().Position());
    }

    // The menu sits in the corner where both coordinates are near zero, so an icon turned out of
    // view has a coordinate that is not positive. The far edges are not tested.
    bool IsOnScreen(const std::string& button) {
        const Vec2 point = ScreenPoint(button);
        return point.x > 0.0f && point.y > 0.0f;
    }

    /// Drags the outer ring from its middle icon, and lets the step finish.
    void Turn(float pixels) {
        const Vec2 from{430.0f, 430.0f};
        // Down and move each get a frame of their own, so the input is seen as a drag and not as
        // one jump.
        engine::Input::FeedTouchDown(0, from);
        Step();
        engine::Input::FeedTouchMove(0, from + Vec2(0.0f, pixels));
        Step();
        engine::Input::FeedTouchUp(0);
        Wait(0.3f);
    }

    static constexpr Vec2 kField{540.0f, 1000.0f};

    TopUiView& top = MakeReady<TopUiView>("bars/TopUiView");
    BottomUiView& bottom = MakeReady<BottomUiView>("bars/BottomUiView");
    // Found inside the bottom bar's tree, so it must stay declared after bottom: members are
    // initialised in the order of their declaration.
    ExpandMenuView& menu = *bottom.Node().FindInChildren<ExpandMenuView>();
    std::vector<std::string> opened;
};

TEST_F(BarsTest, OnlyButtonsKeepTapsFromTheField) {
    // The banner and the notice are both up during the scan, because their labels lie over the
    // field and must let taps through to it.
    top.StageTextAnimation(3);
    bottom.ShowMaxAirplaneView();
    Wait(0.6f);
    for (int x = 10; static_cast<float>(x) < engine::kScreenSize.x; x += 40) {
        for (int y = 10; static_cast<float>(y) < engine::kScreenSize.y; y += 40) {
            for (const auto& hit : engine::Pointer::Raycast({static_cast<float>(x), static_cast<float>(y)}))
                EXPECT_TRUE(hit->Node().FindInParents<engine::Button>()) << hit->Node().FullName();
        }
    }
    EXPECT_FALSE(engine::Pointer::IsOverUi(canvas.WorldToScreen(bottom.MergeButtonPosition())));
}

TEST_F(BarsTest, ReturnWorksFromTheThirtiethStage) {
    // Stages count from zero: 28 is shown as "Stage 29" and is still locked, so the tap gives a
    // message. 29, the thirtieth, opens the view.
    top.SetStage(28);
    Click("Button/Return");
    EXPECT_EQ(Shown("Text/Stage"), "Stage 29");
    EXPECT_TRUE(IsShown("Image/Lock"));
    EXPECT_EQ(TakeHeard(), "message3");

    top.SetStage(29);
    Click("Button/Return");
    Click("Button/Research");
    EXPECT_FALSE(IsShown("Image/Lock"));
    EXPECT_THAT(TakeOpened(), testing::ElementsAre("View/Return", "View/Research"));
}

TEST_F(BarsTest, ALossPointsNewPlayersAtTheReturnButton) {
    top.SetStage(10);
    // The loss arms the hint, but at stage 10 the return is still locked and no finger appears. It
    // waits until the stage reaches 29, and the tap on the button uses it up, so stage 30 shows
    // nothing.
    top.DieAirplane();
    Wait(8.0f);
    EXPECT_FALSE(IsShown("Image/Finger"));
    top.SetStage(29);
    EXPECT_TRUE(IsShown("Image/Finger")) << "an unseen hint stays armed";
    Click("Button/Return");
    top.SetStage(30);
    EXPECT_FALSE(IsShown("Image/Finger"));

    const int limit = GameDataManager::GetInstance()->GetVariable(VariableCode::kReturnHintStage);
    // The best stage decides who counts as new: one below the limit still gets the finger, the
    // limit itself does not. Once shown, the finger lasts about seven seconds, hence the checks at
    // 6.9 and 7.1.
    for (auto [best, isShown] : {std::pair{limit - 1, true}, {limit, false}}) {
        UserData::IntData().SetValue("user_high_stage_0", best);
        top.DieAirplane();
        Wait(6.9f);
        EXPECT_EQ(IsShown("Image/Finger"), isShown);
        Wait(0.2f);
        EXPECT_FALSE(IsShown("Image/Finger"));
    }
}

TEST_F(BarsTest, TheBannerAndTheNoticeStartOverWhenAskedAgain) {
    const engine::Label& banner = At<engine::Label>("Text/BigStage");
    // The second round starts from a banner and notice that have run out, while inside each round
    // the second request interrupts the first.
    for (int round = 0; round < 2; ++round) {
        top.StageTextAnimation(0);
        bottom.ShowMaxAirplaneView();
        Wait(0.6f);
        top.StageTextAnimation(4);
        bottom.ShowMaxAirplaneView();
        // This is 1.5 seconds after the first request but 0.9 after the second. The notice is gone
        // 1.4 seconds after a request, so it can only still be up here if the second one restarted
        // its time.
        Wait(0.9f);
        EXPECT_EQ(Shown("Text/MergeError"), Text(200));
        Wait(0.5f);
        EXPECT_EQ(Shown("Text/MergeError"), "");
        EXPECT_EQ(banner.Text(), "STAGE 5");
        EXPECT_EQ(banner.Alpha(), 1.0f);
        Wait(0.7f);
        EXPECT_EQ(banner.Alpha(), 0.0f);
    }
}

TEST_F(BarsTest, AnEmptyStockPromisesMoreBelowTheTopLevel) {
    // The level data is loaded first, since the notice depends on whether the player is below the
    // top level. At the top level the line about growing stock is dropped.
    UserDataManager().LoadGameLevelupData();
    bottom.ShowNotReadyMergeAirplane();
    Step();
    EXPECT_EQ(Shown("Text/MergeError"), Text(201) + "\nYour stock grows every 5 levels.");
    UserData::IntData().SetValue(UserKeys::kLevel, UserDataManager::UserMaxLevel());
    bottom.ShowNotReadyMergeAirplane();
    EXPECT_EQ(Shown("Text/MergeError"), Text(201));

    Note(bottom.OnCreateMergeFighter, "create");
    // Even when switched off, the merge button still raises its signal on a tap, so refusing the
    // merge is left to whoever listens.
    bottom.InteractableMergeButton(false);
    Click("Button/MergeFighter");
    EXPECT_EQ(TakeHeard(), "create");
}

TEST_F(BarsTest, ABoostButtonOpensTheShopUnlessItIsCoolingDown) {
    Note(bottom.OnShowShopAds, "clicked");
    Note(bottom.OnShowShopAdsView, "adverts");
    // Only the merge boost is cooling down. The create button therefore gives "clicked adverts"
    // and opens the shop, while the merge button gives "clicked message4" and opens nothing.
    bottom.UpdateMergeReuseAdsTime(30.0f);
    Click("Button/AutoCreateAds");
    Click("Button/AutoMergeAds");
    EXPECT_EQ(TakeHeard(), "clicked adverts clicked message4");
    EXPECT_THAT(TakeOpened(), testing::ElementsAre("View/Shop"));
}

TEST_F(BarsTest, TheMenuClosesByItsButtonOrATouchOnTheField) {
    const engine::Button& menuButton = At<engine::Button>("Button/Menu");
    OpenMenu();
    bottom.SetIsAutoClose(false);
    TapAt(kField);
    EXPECT_TRUE(menu.IsOpenMenu());
    bottom.SetIsAutoClose(true);
    Click("Button/Shop");
    EXPECT_TRUE(menu.IsOpenMenu());
    EXPECT_FALSE(menuButton.IsLive());

    // This point is beside the round disc, so a hit test on the menu's bounding square would
    // wrongly keep the menu open.
    TapAt({680.0f, 680.0f});
    EXPECT_FALSE(bottom.IsOpenMenu().Value()) << "the corner beside the disc is field";
    Wait(0.3f);
    OpenMenu();
    EXPECT_EQ(menu.GetButton("Button/Parts")->Node().LocalScale().x, 1.4f);
    Click("Button/Close");
    Wait(0.5f);
    EXPECT_TRUE(menuButton.IsLive());
    EXPECT_EQ(menu.Node().LocalScale().x, 0.0f);
}

TEST_F(BarsTest, EveryIconCanBeTurnedToAndOpensItsScreen) {
    OpenMenu();
    for (const char* name : {"Shop", "System", "Element", "Character", "Interior", "Mission", "Illust"})
        Click(std::string("Button/") + name);
    // These three icons start out of view and come in one per step, so the list must keep the
    // order in which the ring brings them round.
    for (const char* button : {"Button/AirplaneSelect", "Button/Combine", "Button/Parts"}) {
        EXPECT_FALSE(IsOnScreen(button));
        Turn(31.0f);
        Click(button);
    }
    EXPECT_THAT(TakeOpened(), testing::ElementsAre("View/Shop", "View/Setting", "View/Element", "View/Animal",
                                                   "View/Interior", "View/Mission", "View/Illustration",
                                                   "View/AirplaneSelect", "View/Combine", "View/AirplaneParts"));
}

TEST_F(BarsTest, TheOuterRingGoesRoundBothWays) {
    OpenMenu();
    Note(menu.GetCircleScroll(ExpandMenuView::ExpandMenuScrollType::Out)->OnScroll, "");
    const Vec2 start = ScreenPoint("Button/Interior");
    // A drag of 30 pixels is too short to count as a step; 31 pixels moves the ring by one, with
    // the sign giving the direction.
    Turn(30.0f);
    EXPECT_EQ(TakeHeard(), "");
    for (auto [pixels, heard] : {std::pair{31.0f, "1"}, {-31.0f, "-1"}}) {
        // Eight steps are a full round, so the icon must be back at its starting point in either
        // direction.
        for (int step = 0; step < 8; ++step) {
            Turn(pixels);
            EXPECT_EQ(TakeHeard(), heard);
        }
        EXPECT_LT(glm::distance(ScreenPoint("Button/Interior"), start), 0.1f);
    }
    // The drags begin on an icon, so this also proves that a drag is not taken for a tap.
    EXPECT_THAT(TakeOpened(), testing::IsEmpty());
}

TEST_F(BarsTest, ALockedOrSilencedIconOpensNothing) {
    Note(menu.OnClickSubMenu, "entry");
    OpenMenu();
    // The small airplane type locks the element icon, which answers with a message. Clearing
    // IsShowView is different: the tap is still reported as an entry, but no view opens.
    menu.UpdateAirplaneType(AirplaneType::Small);
    Click("Button/Element");
    menu.IsShowView = false;
    Click("Button/Shop");
    EXPECT_EQ(TakeHeard(), "message10 entry3");
    EXPECT_THAT(TakeOpened(), testing::IsEmpty());
}

TEST_F(BarsTest, BadgesReachTheBarsButtons) {
    struct Missions : engine::Component, IMissionStatus {
        bool HasCompleteMission() const override { return isComplete; }
        bool isComplete = false;
    };
    // The default search passes over inactive nodes, so finding a badge under the button means
    // that it is lit.
    const auto isLit = [this](const std::string& button) {
        return static_cast<bool>(At<engine::Button>(button).Node().FindInChildren<AlarmIcon>());
    };
    AlarmIcon& news = Make<AlarmIcon>("widgets/Badge");
    Missions& missions = engine::Node::Create("Missions").Add<Missions>();
    menu.MissionView = missions.Node().Get<IMissionStatus>();
    menu.SetAlramChildTransform(MenuType::Character, news.Node());
    top.SetResearchBtnAlarmChild(news.Node());
    bottom.AddAlarmEvent();

    // The menu button gathers both sources: news alone or a finished mission alone lights it, and
    // the last round proves that it goes dark again.
    for (auto [hasNews, isComplete] : {std::pair{true, false}, {false, true}, {false, false}}) {
        news.SetAlarm(hasNews);
        missions.isComplete = isComplete;
        Step(2);
        EXPECT_EQ(isLit("Button/Research"), hasNews);
        EXPECT_EQ(isLit("Button/Mission"), isComplete);
        EXPECT_EQ(isLit("Button/Menu"), hasNews || isComplete);
    }
}

}  // namespace
