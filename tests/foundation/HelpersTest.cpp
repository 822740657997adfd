/*
 * Checks small helpers that have little to do with each other: a timer, swipes and raycasts, line
 * breaking, CSV and JSON files, and camera and fade effects. Tests that depend on time or input
 * drive it themselves, through Wait, Step and fed touches, and read the result afterwards.
 */
#include "engine/draw/SpriteRenderer.h"
#include "foundation/data/CsvManager.h"
#include "foundation/data/JsonIO.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/InputDetectors.h"
#include "foundation/util/SimpleRaycast2D.h"
#include "foundation/util/StringUtil.h"
#include "foundation/util/Timer.h"
#include "support/GameDataTest.h"

namespace {

using Helpers = HomeTest;

TEST_F(Helpers, ATimerPausesCompletesAndGoesBackToItsDuration) {
    Timer timer;
    int completions = 0;
    timer.SetDuration(5.0f);
    timer.SetTimerUpdateObservable(engine::Frames(), [&] { ++completions; });
    // Holds for this run only; the 5 seconds from SetDuration come back at completion. At scale 2
    // the 0.6 seconds count as 1.2 and pass this 1 second, while the stopped second before them
    // counts for nothing.
    timer.Duration = 1.0f;
    timer.TimeScale = 2.0f;
    timer.IsUpdate = timer.IsStop = true;
    Wait(1.0f);
    EXPECT_EQ(timer.NowTime, 0.0f);
    timer.IsStop = false;
    Wait(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer.Duration, 5.0f);
    EXPECT_FALSE(timer.IsUpdate);
}

TEST_F(Helpers, SwipesHaveADirectionFromSeventyPixelsOn) {
    using enum InputDirection;
    auto& detector = engine::Node::Create("Swipe").Add<SwipeDetector>();
    const engine::Vec2 start(500.0f);
    // 70 pixels are enough and 69 give no direction, which End stands for here. On the diagonals,
    // (80, 80) and (80, -80) go to Right, (-80, 80) to Top and (-80, -80) to Left.
    for (auto [x, y, direction] : {std::tuple{70, 0, Right},
                                   {69, 0, End},
                                   {80, 80, Right},
                                   {-80, 80, Top},
                                   {-80, -80, Left},
                                   {80, -80, Right},
                                   {0, -80, Bottom}}) {
        engine::Input::FeedTouchDown(0, start);
        Step();
        // Asked once while the touch is down, so that the detector can meet its start; the answer
        // that counts is the one after the release.
        detector.DetectInputDirection();
        engine::Input::FeedTouchMove(0, start + engine::Vec2(x, y));
        engine::Input::FeedTouchUp(0);
        Step();
        EXPECT_EQ(detector.DetectInputDirection().value_or(End), direction) << x << ", " << y;
    }
}

TEST_F(Helpers, AddSpaceCountsCodePointsAndAlwaysEnds) {
    // At 10 per character, 60 hold six: the first word, its space and the second word make seven,
    // so the break comes before the second. In bytes, each Hangul letter would count three times.
    EXPECT_EQ(StringUtil::AddSpace("가나다 라마바 사", 10, 60), "가나다 \n라마바 사");
    // No character fits these widths, so the text comes back unbroken.
    for (float width : {5.0f, 0.0f, -1.0f}) EXPECT_EQ(StringUtil::AddSpace("one two", 10, width), "one two");
}

TEST_F(Helpers, CsvCellsAreTypedAndMalformedRowsSkipped) {
    // Three kinds of line end are mixed, and the last row has two cells for three columns.
    const auto rows = CsvManager::Read({"t", "a,b,c\r\n7,\"x, y\",2.5\r1,2\n"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<int>(rows[0].At("a")), 7);
    EXPECT_EQ(std::get<std::string>(rows[0].At("b")), "x, y");
    EXPECT_EQ(std::get<float>(rows[0].At("c")), 2.5f);
}

TEST_F(Helpers, ASavedTableReadsBack) {
    using Tovren::Json::JsonIO;
    const auto file = home.Path() / "T.json";
    EXPECT_FALSE(JsonIO::LoadArrayData<VariableData>(file));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("File not found : " + file.string()));
    JsonIO::SaveArrayData<VariableData>({{1, 2}}, file);
    EXPECT_EQ(JsonIO::LoadArrayData<VariableData>(file).value().at(0).var_Value, 2);
}

TEST_F(Helpers, ARaycastByTagAsksOnlyTheFirstHitWithThatTag) {
    using Tovren::SimplePhysics2D::SimpleRaycast2D;
    const auto& camera = *Build(R"({"template": "ui/MainCamera"})").Get<engine::Camera>();
    Build(R"({"tag": "Plain", "BoxCollider": {"size": 100}})");
    const auto wanted =
        Build(R"({"tag": "Wanted", "BoxCollider": {"size": 100}, "SwipeDetector": {}})").Get<SwipeDetector>();
    TapAt({540.0f, 960.0f});
    EXPECT_EQ(SimpleRaycast2D::GetComponentMousePosition<SwipeDetector>(camera), wanted);
    EXPECT_EQ(SimpleRaycast2D::GetComponentMousePositionOfTag<SwipeDetector>(camera, "Wanted"), wanted);
    // The first hit tagged Plain has no SwipeDetector, and the search does not go on to the other
    // box.
    EXPECT_FALSE(SimpleRaycast2D::GetComponentMousePositionOfTag<SwipeDetector>(camera, "Plain"));
    EXPECT_THAT(SimpleRaycast2D::GetComponentsMousePosition<SwipeDetector>(camera).value(),
                testing::ElementsAre(wanted));
    TapAt({10.0f, 10.0f});
    EXPECT_FALSE(SimpleRaycast2D::GetComponentsMousePosition<SwipeDetector>(camera));
}

TEST_F(Helpers, FadesSkipHiddenChildrenAndAShakeEndsAtTheOrigin) {
    auto& camera = *Build(R"({"at": [50, 0], "Camera": {"size": 640}})").Get<engine::Camera>();
    engine::Node& root = Build(R"({"children": [{"SpriteRenderer": {}}, {"active": false, "SpriteRenderer": {}}]})");
    // Search::All also finds the inactive child, whose alpha has to stay 1.
    const auto sprites = root.FindAllInChildren<engine::SpriteRenderer>(engine::Search::All);
    EXPECT_FLOAT_EQ(CameraExtensions::WorldPointHeight(camera), 1280.0f);
    CameraExtensions::CameraShakeInPlace(camera, 1.0f);
    GameObjectExtensions::DOFadeObjectInChildren(root, 0.5f, 0.5f);
    Wait(0.7f);
    // The shake ends at (0, 0), not at the (50, 0) where the camera stood.
    EXPECT_EQ(camera.Node().Position(), engine::Vec2(0.0f));
    EXPECT_EQ(sprites[0]->Alpha(), 0.5f);
    EXPECT_EQ(sprites[1]->Alpha(), 1.0f);
}

}  // namespace
