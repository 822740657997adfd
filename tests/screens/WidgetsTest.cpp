/*
 * Builds widgets from templates or inline JSON, drives them with setters, taps and touches, and
 * reads back their texts, fills, colours and positions. Frames run only in `Step`, `Wait` or a
 * tap, so a check right after another call sees just its immediate effect. `At` looks up a path
 * below the canvas, while `Named` searches the scene by node name. `Note` collects signals in one
 * list, which `TakeHeard` empties.
 */
#include "WidgetTest.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "screens/views/DisableView.h"
#include "screens/widgets/ColorData.h"
#include "screens/widgets/MultiUi.h"
#include "screens/widgets/TMPAnimation.h"
#include "screens/widgets/buttons/BanBtn.h"
#include "screens/widgets/buttons/BtnSlider.h"
#include "screens/widgets/buttons/LockBtn.h"
#include "screens/widgets/buttons/TimerButton.h"
#include "screens/widgets/gauges/FlashTwoColorGage.h"
#include "screens/widgets/gauges/GageElement.h"
#include "screens/widgets/gauges/HealthEvents.h"
#include "screens/widgets/gauges/HpGageConnectionElement.h"
#include "screens/widgets/guidance/FingerElement.h"
#include "screens/widgets/guidance/HighlightElement.h"
#include "screens/widgets/paging/ItemSelector.h"
#include "screens/widgets/paging/PageList.h"
#include "screens/widgets/scenery/Background.h"
#include "screens/widgets/scenery/BackgroundView.h"
#include "screens/widgets/scenery/SpriteOutLine.h"

namespace {

using engine::Button;
using engine::Image;
using engine::Vec2;
using Widgets = WidgetTest;

TEST_F(Widgets, ABadgeIsOnWhileAnyBelowItIs) {
    auto& panel = Build(R"({"active": false, "children": [{"template": "widgets/Badge", "repeat": 3}]})");
    auto items = panel.FindAllInChildren<AlarmIcon>(engine::Search::All);
    auto& icon = Make<AlarmIcon>("widgets/Badge");
    auto& menu = Make<AlarmIcon>("widgets/Badge");
    icon.SetChildAlarmTransform(panel);
    // `menu` watches `icon`, which watches the panel, so a change has to travel up two levels.
    menu.SetChildAlarmTransform(icon.Node());
    EXPECT_FALSE(menu.Node().IsActive());

    for (const auto& item : items) item->EnableAlarm();
    items[0]->DisableAlarm();
    EXPECT_TRUE(menu.Node().IsActive());

    // This badge is destroyed while on. If it still counted, the menu would stay lit after the
    // third goes off.
    items[1]->Node().Destroy();
    Step();
    items[2]->DisableAlarm();
    EXPECT_FALSE(menu.Node().IsActive());
}

TEST_F(Widgets, AGaugesTrailWaitsForTheLastOfSeveralValues) {
    auto& gauge = Make<TwoColorGage>("widgets/Gauge");
    auto& trail = Named<Image>("Trail");
    gauge.SetMaxValue(10.0f);
    gauge.SetGage(10.0f);
    // The values come 4 frames apart. The front follows at once to 3 / 10 = 0.3, while the trail
    // must still be full after the last of them.
    for (float value : {6.0f, 5.0f, 4.0f, 3.0f}) {
        gauge.SetGage(value);
        Step(4);
    }
    EXPECT_FLOAT_EQ(Named<Image>("Front").FillAmount(), 0.3f);
    EXPECT_EQ(trail.FillAmount(), 1.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 0.3f);
}

TEST_F(Widgets, AGaugeWithoutAMaximumIsEmpty) {
    auto& gauge = Make<TwoColorGage>("widgets/Gauge");
    // No maximum is set, so a plain division would give 0 / 0, not a number, or 3 / 0, infinity.
    for (float value : {0.0f, 3.0f}) {
        gauge.SetGage(value);
        EXPECT_EQ(gauge.Gage(), 0.0f);
        EXPECT_EQ(Named<Image>("Front").FillAmount(), 0.0f);
        EXPECT_EQ(Named<Image>("Trail").FillAmount(), 0.0f);
    }
}

TEST_F(Widgets, AGaugeFollowsHitPointsAndFlashesBackToItsColour) {
    struct Health : engine::Component, HealthEvents {};
    engine::Node& body = Build(R"({"children": [{"template": "widgets/FlashGauge"}]})");
    auto& health = body.Add<Health>();
    body.Add<HpGageConnectionElement>();
    auto& front = Named<Image>("Front");
    const engine::Color color = front.GetColor();

    // The setup value serves as the maximum, so 20 of 80 gives 0.25 below. The colour is read once
    // during the flash and once after it.
    health.OnSetupHp.Raise(80.0f);
    Wait(0.2f);
    EXPECT_NE(front.GetColor(), color);
    health.OnChangeHp.Raise(20.0f);
    Wait(0.5f);
    EXPECT_EQ(front.FillAmount(), 0.25f);
    EXPECT_NEAR(front.GetColor().g, color.g, 0.001f);
}

TEST_F(Widgets, AMissionRowGrantsItsRewardOnlyWhenComplete) {
    auto& row = MakeReady<GageElement>("widgets/MissionElement");
    Note(row.OnClickGetBtn, "claimed");
    SetGold(0);
    row.SetReward({RewardType::Gold, 0, 300});
    row.SetMaxGage(5.0f);
    // The label drops the fraction: 2.9 reads as 2, not 3.
    row.SetGage(2.9f);
    EXPECT_EQ(Shown("Text/Gage"), "2/5");
    // The first round taps while the button is disabled. One "claimed" and 300 gold, not 600, show
    // that this tap granted nothing.
    for (bool isComplete : {false, true}) {
        row.SetInterectableGetBtn(isComplete);
        Tap(At<Button>("Button/Get"));
    }
    EXPECT_EQ(TakeHeard(), "claimed");
    EXPECT_EQ(Gold(), 300);
}

TEST_F(Widgets, ATimerButtonShowsTheBoostAndThenTheWait) {
    auto& button = MakeReady<TimerButton>("widgets/TimerButton");
    Note(button.OnClick, "click");
    Note(button.OnReuseTime, "wait");
    struct Tick {
        float boost, wait;
        std::string time, heard;
        bool isRed;
    };
    // The rows run in order on one button, so the red of the third is still there in the fourth,
    // where the text is hidden, until a boost clears it. Hours are left out: 3725 seconds are
    // 1:02:05 and read "02:05". When both times run, the boost is shown but a tap reports the
    // wait.
    const Tick ticks[] = {{75.9f, 0.0f, "01:15", "click", false},
                          {3725.0f, 30.0f, "02:05", "wait", false},
                          {0.0f, 1200.0f, "20:00", "wait", true},
                          {0.0f, 0.0f, "", "click", true},
                          {59.9f, 0.0f, "00:59", "click", false}};
    for (const Tick& tick : ticks) {
        button.SetNowTime(tick.boost);
        button.SetReuseTime(tick.wait);
        Tap(button);
        EXPECT_EQ(Shown("Text/Time"), tick.time);
        EXPECT_EQ(TakeHeard(), tick.heard);
        EXPECT_EQ(At<engine::Label>("Text/Time").GetColor().g == 0.0f, tick.isRed);
    }
}

TEST_F(Widgets, ASwitchTellsItsOwnerBeforeItMoves) {
    auto& toggle = Make<BtnSlider>("widgets/Switch");
    toggle.Init(true, engine::Sprite::Find("ui/switch_on"), engine::Sprite::Find("ui/switch_off"));
    auto& state = Named<engine::Label>("State");
    std::string heard;
    // The label is read during the call, which shows the order: the listener gets the new value,
    // false, while the text is still "ON".
    toggle.OnClickSlideBtn([&](bool isOn) { heard = fmt::format("{} {}", isOn, state.Text()); });
    Tap(toggle);
    EXPECT_EQ(heard, "false ON");
    EXPECT_EQ(state.Text(), "OFF");
    EXPECT_LT(Named<Image>("Handle").Node().AnchoredPosition().x, 0.0f);
}

TEST_F(Widgets, APictureKeepsItsProportionsWithinTheAuthoredHeight) {
    auto& picture = MakeReady<FixedSizeImage>("widgets/Picture");
    for (auto [id, size] : {std::pair{"ui/max", Vec2(104, 56)}, {"ui/rays", Vec2(96, 96)}, {"none", Vec2(96, 96)}}) {
        picture.SetImageSprite(engine::Sprite::Find(id));
        EXPECT_EQ(picture.Node().Size(), size) << id;
    }
}

TEST_F(Widgets, ClearPixelsLetAClickThrough) {
    auto& ring = Build(R"({"size": 200, "Image": {"sprite": "ui/ring"}, "Button": {},
                           "ImageAlphahitController": {"alphaHitValue": 0.5}})",
                       &canvas.Node());
    Note(ring.Get<Button>()->OnClick, "click");
    // The centre is the ring's hole, inside the button's rectangle but clear. The second tap, 88
    // units to the right, is on the band, within the edge at 100.
    TapAt(canvas.WorldToScreen(ring.Position()));
    EXPECT_EQ(TakeHeard(), "");
    TapAt(canvas.WorldToScreen(ring.ToWorld({88.0f, 0.0f})));
    EXPECT_EQ(TakeHeard(), "click");
}

TEST_F(Widgets, PageDotsAreCentredAndReused) {
    auto& pages = Make<PageList>("widgets/PageList");
    auto& highlight = Named<Image>("Current").Node();
    // Five centred dots 30 apart lie at -60, -30, 0, 30 and 60, so the highlight goes from the
    // last dot to the fourth.
    pages.InitPage(5, {30.0f, 0.0f}, true);
    pages.MoveNextPage();
    EXPECT_EQ(highlight.AnchoredPosition().x, 60.0f);
    pages.MovePrevPage();
    Wait(0.4f);
    EXPECT_EQ(highlight.AnchoredPosition().x, 30.0f);

    // Two dots 40 apart lie at -20 and 20. The three images counted are these and the highlight,
    // so the spare dots of the first run must not turn up.
    pages.InitPage(2, {40.0f, 0.0f}, false);
    EXPECT_EQ(highlight.AnchoredPosition().x, -20.0f);
    EXPECT_EQ(pages.Node().FindAllInChildren<Image>().size(), 3u);
}

TEST_F(Widgets, ASelectorTurnsByButtonAndSwipeUpToItsEnds) {
    auto& selector = Make<ItemSelector>("widgets/ItemSelector");
    Note(selector.OnChangeItem, "changed");
    selector.InitItem(std::vector(3, engine::Sprite::Find("ui/icon0")), 0);
    selector.RotationItem(-1);
    EXPECT_EQ(TakeHeard(), "");

    Tap(Named<Button>("Right"));
    // The tap has led to item 1, and this swipe to the left leads to item 2, the last. There the
    // right button goes away, so the lookup at the end finds nothing.
    engine::Input::FeedTouchDown(0, {600.0f, 960.0f});
    Step();
    engine::Input::FeedTouchMove(0, {400.0f, 960.0f});
    engine::Input::FeedTouchUp(0);
    Wait(1.0f);
    EXPECT_EQ(TakeHeard(), "changed changed");
    EXPECT_EQ(selector.CurrentItemIdx, 2);
    EXPECT_EQ(selector.CurrentItem().Node().AnchoredPosition(), Vec2(0.0f));
    EXPECT_FALSE(engine::Scene::FindNode("Right"));
}

TEST_F(Widgets, AFingerBobsWithoutDriftingWhileTheGameStandsStill) {
    auto& finger = MakeReady<FingerElement>("widgets/Finger");
    auto& hand = At<Image>("Image/Finger").Node();
    // At scale 0 the bob has to run on unscaled time. Each round starts it again, so an offset
    // left by one would add up over the three.
    engine::Time::SetScale(0.0f);
    for (int i = 0; i < 3; ++i) {
        finger.FingerAnimation();
        Wait(6.3f);
        EXPECT_NEAR(hand.AnchoredPosition().x, 20.0f, 0.5f);
    }
}

TEST_F(Widgets, AHighlightsDragRepeatsUntilItIsStopped) {
    auto& highlight = MakeReady<HighlightElement>("widgets/Highlight");
    auto& hand = At<Image>("Image/Finger").Node();
    highlight.FingerAnimation();
    highlight.FingerDragAnimation({200.0f, 0.0f});
    Wait(1.95f);
    // Stopping does not put the hand back: it must come to rest near the drag's end. `Clear` moves
    // it to (0, 100) without needing a frame.
    highlight.StopDrag();
    Wait(0.3f);
    EXPECT_NEAR(glm::distance(hand.AnchoredPosition(), Vec2(200.0f, 0.0f)), 0.0f, 5.0f);
    highlight.Clear();
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(0.0f, 100.0f));
}

TEST_F(Widgets, AWandererComesBackFromEveryCorner) {
    std::vector<engine::Node*> wanderers;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        for (int i = 0; i < 12; ++i) {
            wanderers.push_back(&Build(R"({"MoveInScreenComponent": {}})"));
            // The start is 16 units inside the limits checked below, so a small overshoot passes
            // but a lasting drift outwards does not.
            wanderers.back()->SetPosition(corner * Vec2(639.0f, 1059.0f));
        }
    }
    Wait(30.0f);
    for (const engine::Node* wanderer : wanderers) {
        EXPECT_LT(std::abs(wanderer->Position().x), 655.0f);
        EXPECT_LT(std::abs(wanderer->Position().y), 1075.0f);
    }
}

TEST_F(Widgets, ABackgroundLayerLoops) {
    auto& layer = *Build(R"({"at": [0, -48.5], "Background": {"moveSpeed": 60, "scrollY": 50}})").Get<Background>();
    // The first frame moves the layer from -48.5 to -49.5, just short of -50. The next takes it
    // beyond, so it reappears near the top.
    Step();
    EXPECT_NEAR(layer.Node().Position().y, -49.5f, 0.01f);
    layer.SetFlashSprite(true);
    Step();
    EXPECT_NEAR(layer.Node().Position().y, 47.5f, 0.01f);
}

TEST_F(Widgets, InlinePicturesCycleAmongWideCharacters) {
    auto& label = *Build(R"({"TMPAnimation": {"text": "골드<sprite=0>와<sprite=0>"}})").Get<TMPAnimation>();
    label.TextAnimationObservable({'0', '1', '2'}, 1.0f);
    // The half second puts the checks midway between changes, at 1.5, 2.5 and 3.5 seconds. Hangul
    // takes three bytes a letter in UTF-8, so a tag position counted in letters would be wrong in
    // bytes.
    Wait(0.5f);
    for (int number : {1, 2, 0}) {
        Wait(1.0f);
        EXPECT_EQ(label.Text(), fmt::format("골드<sprite={0}>와<sprite={0}>", number));
    }
}

TEST_F(Widgets, ALockedButtonLooksGreyButStillTakesClicks) {
    engine::Node& node = Build(R"({"template": "ui/Button", "BanBtn": {}, "LockBtn": {},
                                   "children": [{"path": "Image/Lock", "Image": {}}]})",
                               &canvas.Node());
    auto& row = *node.Get<BanBtn>();
    auto& icon = *node.Get<LockBtn>();
    row.Init();
    icon.Init();
    Note(node.Get<Button>()->OnClick, "click");
    // The grey comes from `BanBtn` and the alpha from `LockBtn`. The second round checks that
    // unlocking undoes both.
    for (bool isLock : {true, false}) {
        row.SetIsLock(isLock);
        EXPECT_EQ(At<Image>("Image/Lock").IsLive(), isLock);
        EXPECT_EQ(node.Get<Button>()->Colors().normal.r, isLock ? 0.5f : 1.0f);
        icon.SetIsLock(isLock);
        EXPECT_FLOAT_EQ(node.Get<Image>()->Alpha(), isLock ? 180.0f / 255.0f : 1.0f);
        Tap(row);
        EXPECT_EQ(TakeHeard(), "click");
    }
}

TEST_F(Widgets, ATintReachesHiddenGraphicsAndOutlastsAResetOfTheirColours) {
    auto& group = *Build(R"({"MultiUi": {}, "children": [{"active": false, "Image": {}}]})").Get<MultiUi>();
    auto& image = *group.Node().FindInChildren<Image>(engine::Search::All);
    group.Init();
    group.SetColorInChildren(ColorData::CommonDisableButtonColor);
    // This changes the image's own colour, which the reset turns white. The tint is kept apart
    // from it and has to survive.
    image.SetColor(engine::Color::Black());
    group.ResetColorInChildren();
    EXPECT_EQ(image.GetColor(), engine::Color::White());
    EXPECT_EQ(image.Tint(), ColorData::CommonDisableButtonColor);
}

TEST_F(Widgets, AnOutlineFollowsItsColourAndGoesWithItsComponent) {
    auto& outline = *Build(R"({"SpriteRenderer": {}, "SpriteOutLine": {"outlineSize": 3}})").Get<SpriteOutLine>();
    const auto& sprite = *outline.Node().Get<engine::SpriteRenderer>();
    outline.DOColor(engine::Color::Black(), 0.2f);
    Wait(0.3f);
    EXPECT_EQ(sprite.OutlineColor(), engine::Color::Black());
    EXPECT_EQ(sprite.OutlineWidth(), 3.0f);
    outline.SetEnabled(false);
    Step();
    EXPECT_EQ(sprite.OutlineWidth(), 0.0f);
}

TEST_F(Widgets, ABackdropMeasuresItsLoopBetweenTheFirstTwoActiveLayers) {
    auto& view = *Build(R"({"BackgroundView": {}, "children": [{"active": false, "Background": {}},
        {"at": [0, -10], "Background": {"isAutoScrollY": true, "scrollY": 99}},
        {"at": [0, 30], "Background": {"scrollY": 99}}]})")
                      .Get<BackgroundView>();
    Step();
    // The inactive child is skipped, so the loop is measured from -10 to 30, which is 40. The
    // layer without `isAutoScrollY` keeps its 99.
    BackgroundView::SetScrollY(view.Backgrounds());
    ASSERT_EQ(view.Backgrounds().size(), 2u);
    EXPECT_EQ(view.Backgrounds()[0]->ScrollY, 40.0f);
    EXPECT_EQ(view.Backgrounds()[1]->ScrollY, 99.0f);
}

TEST_F(Widgets, AListThatIsShownAgainIsBackAtItsStartAndLoweredOnlyOnce) {
    engine::Node& list = Build(R"({"template": "ui/ScrollList", "DisableResetScrollRectComponent": {},
        "RepositionBanner": {}, "override": {"Content": {"VerticalLayout": null, "size": [0, 3000]}}})",
                               &canvas.Node());
    engine::Node& content = list.Get<engine::ScrollView>()->Content();
    Step();
    const Vec2 start = content.AnchoredPosition();
    // Hidden while it is still gliding from a flick.
    engine::Input::FeedTouchDown(0, {540.0f, 600.0f});
    for (int y = 600; y <= 1000; y += 50, Step()) engine::Input::FeedTouchMove(0, {540.0f, static_cast<float>(y)});
    engine::Input::FeedTouchUp(0);
    Step(2);
    // If the flick had not moved the content, the checks below would prove nothing.
    ASSERT_NE(content.AnchoredPosition(), start);

    list.SetActive(false);
    list.SetActive(true);
    // Speed left over from the flick would carry the content away during this second. A height of
    // -100, not -200, shows that the second showing did not lower the list again.
    Wait(1.0f);
    EXPECT_EQ(content.AnchoredPosition(), start);
    EXPECT_EQ(list.AnchoredPosition().y, -100.0f);
}

TEST_F(Widgets, TheClickCatcherIgnoresTheShip) {
    Build(R"({"template": "ui/MainCamera"})");
    // The box reaches 100 units either side of its centre, so the tap at mid-screen hits it and
    // the one at (100, 100) misses.
    Build(R"({"tag": "Airplane", "BoxCollider": {"size": 200}})");
    auto& catcher = MakeReady<DisableView>("screens/DisableView");
    Note(catcher.OnClickDisableBtn, "away");
    TapAt({540.0f, 960.0f});
    EXPECT_EQ(TakeHeard(), "");
    TapAt({100.0f, 100.0f});
    EXPECT_EQ(TakeHeard(), "away");
    EXPECT_FALSE(catcher.Node().IsActive());
}

}  // namespace
