/*
 * Follows a touch from the screen point to the graphics under it and on to the control that
 * answers. The first tests check which graphics a point hits and in what order; the others press,
 * drag, fling and interrupt, and read the resulting signals from the shared list. Touches are
 * given in screen pixels while sizes and scroll offsets are in canvas units, 1.5 pixels each on
 * this screen.
 */
#include "engine/ui/Pointer.h"

#include "UiTest.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle = kScreenSize * 0.5f;

// Joins the names front to back, so "BA" means that B lies over A.
std::string HitsAt(Vec2 point) {
    std::string names;
    for (const Handle<Graphic>& hit : Pointer::Raycast(point)) names += hit->Node().Name();
    return names;
}

TEST_F(UiTest, RaycastsGoFrontToBackThroughCanvasesMasksAndGroups) {
    // B sorts itself above its siblings, so it leads although E comes later in the tree. C's
    // canvas has no sorting of its own, which leaves D between E and A. The label, the node scaled
    // to zero and the world-space gauge must not be hit at all.
    Add(R"({"name": "A", "size": 200, "Image": {}, "children": [
        {"name": "B", "size": 100, "Image": {}, "Canvas": {"ownSorting": true, "order": 1}},
        {"name": "C", "size": 50, "Mask": {}, "Canvas": {}, "children": [{"name": "D", "size": 200, "Image": {}}]},
        {"name": "E", "size": 200, "Image": {}, "CanvasGroup": {"passesWhenClear": true}},
        {"name": "label", "size": 200, "Label": {}},
        {"name": "collapsed", "size": 200, "scale": 0, "at": [5, 5], "Image": {}}]})");
    Build(R"({"name": "F", "Canvas": {"order": -1}, "Image": {}})");
    Build(R"({"name": "gauge", "size": 500, "Canvas": {"worldSpace": true}, "Image": {}})");

    EXPECT_EQ(HitsAt(kMiddle), "BEDAF");
    // 60 pixels are 40 units: still within B, which reaches 50 from its centre, but beyond the 25
    // of C's mask, which cuts off D despite its size.
    EXPECT_EQ(HitsAt(kMiddle + Vec2(60, 0)), "BEAF");
    Named<CanvasGroup>("E").SetAlpha(0.0f);
    EXPECT_EQ(HitsAt(kMiddle), "BDAF");
    // The group on A also covers B, even though B has its own sorting; F stays because it is a
    // separate root.
    Named("A").Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt(kMiddle), "F");
}

TEST_F(UiTest, TheCanvasFollowsTheCameraWithinTheFrame) {
    Node& corner = Add(R"({"name": "Corner", "anchor": "top-right", "at": [-20, -20], "size": 40, "Image": {}})");
    Node& rig = Build(R"({"children": [{"template": "ui/MainCamera"}]})");
    Step();

    // No frame is stepped after these two changes, so the canvas has to follow the camera when it
    // is asked for a position. The corner's centre is 20 units from both edges, which makes 30
    // pixels.
    Camera::Main()->SetOrthographicSize(350.0f);
    rig.SetPosition({100, -700});
    Vec2 onScreen = Camera::Main()->WorldToScreen(corner.Position());
    EXPECT_LT(glm::distance(onScreen, kScreenSize - 30.0f), 0.01f);
    EXPECT_EQ(HitsAt(onScreen), "Corner");
}

/// A list of twenty rows that are buttons, each with a button inside.
class ListTest : public UiTest {
protected:
    ListTest() {
        Add(R"({"template": "ui/ScrollList", "name": "List", "CanvasGroup": {}, "override": {"Content": {"children": [
            {"template": "ui/Row", "name": "Row{i}", "repeat": 20, "Button": {}, "children": [
                {"template": "ui/Button", "name": "Buy{i}", "at": [170, 0], "PointerEvents": {}}]}]}}})");
        Note(Named<Button>("Row1").OnClick, "row");
        Note(Named<Button>("Buy1").OnClick, "buy");
        // Lets the list lay out its rows before a test asks for their centres.
        Step();
    }

    ScrollView& List() { return Named<ScrollView>("List"); }
    // Grows as the content moves up, so 0 is the top and a negative value means pulled down past
    // it.
    float Scrolled() { return List().Content().AnchoredPosition().y; }
};

TEST_F(ListTest, APressGoesToTheInnermostControlOnly) {
    Tap("Buy1");
    Tap("Row1");
    EXPECT_EQ(TakeHeard(), "buy row");

    // A disabled button still takes the tap; it must not fall through to the row behind it.
    Named<Button>("Buy1").SetInteractable(false);
    Tap("Buy1");
    Named<CanvasGroup>("List").SetInteractable(false);
    Tap("Row1");
    EXPECT_EQ(TakeHeard(), "");
    // The group blocks the row without changing the row's own flag.
    EXPECT_TRUE(Named<Button>("Row1").IsInteractable());
}

TEST_F(ListTest, ADragFromAButtonScrollsAndCancelsTheClick) {
    Note(Named<PointerEvents>("Buy1").OnDown, "down");
    Note(Named<PointerEvents>("Buy1").OnUp, "up");

    // Eight pixels are too few to count as a drag, so the click survives.
    Pull(CenterOf("Buy1"), {0, 8});
    LetGo();
    EXPECT_EQ(TakeHeard(), "down up buy");

    // A disabled button must let the list scroll just the same and still report down and up. 180
    // pixels move the content by 120 units.
    for (bool isInteractable : {true, false}) {
        List().SetNormalizedPosition({0, 1});
        Named<Button>("Buy1").SetInteractable(isInteractable);
        Pull(CenterOf("Buy1"), {0, 180});
        EXPECT_NEAR(Scrolled(), 120.0f, 1.0f);
        LetGo();
        EXPECT_EQ(TakeHeard(), "down up");
    }
}

TEST_F(ListTest, AFlingGlidesOnAndTheEndsSpringBack) {
    Pull(kMiddle, {0, 300});
    LetGo();
    Wait(3.0f);
    // The drag itself covers only 200 units, so the rest has to come from gliding on.
    EXPECT_GT(Scrolled(), 400.0f);

    List().SetNormalizedPosition({0, 1});
    Pull(kMiddle, {0, -300});
    // Past the top the content resists: a pull of 200 units moves it by less than 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20.0f), testing::Gt(-150.0f)));
    LetGo();
    Wait(1.0f);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.1f);

    Note(List().OnScrolled, "scrolled");
    // The list is at rest, so neither this wait nor the wheel offered outside it may add a word.
    Wait(0.5f);
    EXPECT_FALSE(Pointer::OfferWheel({5, 5}, -1.0f));
    EXPECT_TRUE(Pointer::OfferWheel(kMiddle, -1000.0f));
    Wait(0.5f);
    EXPECT_EQ(TakeHeard(), "scrolled");
    EXPECT_NEAR(List().NormalizedPosition().y, 0.0f, 0.001f);
}

TEST_F(UiTest, APressThatIsInterruptedDoesNotClick) {
    Node& node = Add(R"({"template": "ui/Button", "PointerEvents": {}})");
    Note(node.Get<Button>()->OnClick, "click");
    Note(node.Get<PointerEvents>()->OnUp, "up");
    // "hidden" has to stay last, because it leaves the node inactive for whatever follows.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"moved off",
         [] {
             Input::FeedTouchMove(0, {5, 5});
         }},
        {"second finger", [] { Input::FeedPinch(kMiddle, 50.0f); }},
        {"hidden", [&node] { node.SetActive(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Pull(kMiddle, {0, 0}, 1);
        interrupt();
        Step(8);
        LetGo();
        // The interruption ends the press at once, and the release after it must not raise a
        // second "up".
        EXPECT_EQ(TakeHeard(), "up") << name;
    }

    node.SetActive(true);
    Pull(kMiddle, {0, 0}, 1);
    // A destroyed node hears nothing more, not even "up"; the reference must not be used from here
    // on.
    node.Destroy();
    Step();
    LetGo();
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(UiTest, PointerEventsGetADragThatBeganOnAChild) {
    auto events = Add(R"({"PointerEvents": {}, "children": [{"template": "ui/Button"}]})").Get<PointerEvents>();
    Note(Named<Button>("Button").OnClick, "click");
    Note(events->OnBeginDrag, "begin");
    Note(events->OnDrag, "drag");
    Note(events->OnEndDrag, "end");
    // Dragging has to work while the game's time stands still.
    Time::SetScale(0.0f);

    // Two moves give two drags, the first one preceded by the beginning. The frames with a resting
    // finger add none, and the button under it does not click.
    Pull(kMiddle, {40, 0}, 2);
    Step(5);
    LetGo();
    EXPECT_EQ(TakeHeard(), "begin drag drag end");
}

}  // namespace
