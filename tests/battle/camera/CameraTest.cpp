/*
 * Drives the battle camera, its viewport and the dragging of a ship with simulated touches, then
 * compares the resulting positions with worked-out ones. Input is only fed in by the helpers; it
 * takes effect in the frames they step afterwards, so a bare feed needs a step of its own. The
 * drag tests build on the camera fixture, since they turn world points into screen points through
 * its camera.
 */
#include "battle/BattleComponents.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraResolution.h"
#include "battle/camera/CameraTextureRaycastHelper.h"
#include "battle/camera/SmoothTouchMoveComponent.h"
#include "screens/ScreensComponents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle = kScreenSize * 0.5f;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    // Positions come out of float arithmetic and easing, so a hundredth of a unit is let through.
    return distance(arg, Vec2(x, y)) < 0.01f;
}

class BattleCamera : public EngineTest {
protected:
    BattleCamera() {
        RegisterScreensComponents(Registry());
        RegisterBattleComponents(Registry());
        camera = Template::Find("MainCamera").Instantiate<Camera>();
        controller = camera->Node().Get<CameraController>();
        Step();
    }

    Vec2 Position() const { return camera->Node().Position(); }

    void Press(Vec2 point) {
        Input::FeedTouchDown(0, point);
        Step();
    }

    void MoveTo(Vec2 point) {
        Input::FeedTouchMove(0, point);
        Step();
    }

    void Release() {
        Input::FeedTouchUp(0);
        Step(2);
    }

    void Pinch(float pixels) {
        Input::FeedPinch(kMiddle, pixels);
        Wait(1.0f);
    }

    Handle<Camera> camera;
    Handle<CameraController> controller;
};

TEST_F(BattleCamera, APinchZoomsWithinItsLimitsAndPullsTheCameraIn) {
    // A pixel of pinch is one unit of size. From 1400, 1100 pixels would give 300, which is held
    // at 360; then 360 + 240 = 600, and later 600 + 900 = 1500 is held at 1400. The wider the
    // view, the less room the camera has: x 500 is pulled in to 400, and at full size only the
    // middle is left.
    Pinch(1100.0f);
    EXPECT_EQ(camera->OrthographicSize(), 360.0f);
    camera->Node().SetPosition({500.0f, -100.0f});
    Pinch(-240.0f);
    EXPECT_NEAR(camera->OrthographicSize(), 600.0f, 0.01f);
    EXPECT_THAT(Position(), IsAt(400, -100));

    controller->DisableZoom();
    Pinch(-900.0f);
    EXPECT_THAT(Position(), IsAt(400, -100));
    controller->EnableZoom();
    Pinch(-900.0f);
    EXPECT_EQ(camera->OrthographicSize(), 1400.0f);
    EXPECT_THAT(Position(), IsAt(0, 0));
}

TEST_F(BattleCamera, ASwipePansAlongTheEdgeAndComesToRest) {
    camera->SetOrthographicSize(360.0f);
    camera->Node().SetPosition({510.0f, 0.0f});
    Press(kMiddle);
    controller->EnableSwipe();
    MoveTo(kMiddle - Vec2(100.0f));
    // The camera moves against the finger. At this size x is already at its limit of 510, so only
    // y changes, and the edge must not stop it.
    EXPECT_THAT(Position(), IsAt(510, 28));
    Wait(0.15f);
    Vec2 rest = Position();
    Wait(0.5f);
    EXPECT_EQ(Position(), rest);
}

TEST_F(BattleCamera, AControlBlocksThePanAndAReleaseOnItStillEndsIt) {
    Build(R"({"Canvas": {}, "children": [{"size": [100, 100], "Image": {}}]})");
    camera->SetOrthographicSize(360.0f);
    const Vec2 beside = kMiddle + Vec2(200.0f);
    Press(beside);
    controller->EnableSwipe();
    // The finger slides onto the image in the middle and lifts there. That release must still end
    // the swipe, so the next press, made without enabling it again, moves nothing.
    MoveTo(kMiddle);
    Release();
    Press(beside);
    MoveTo(beside + Vec2(50.0f));
    EXPECT_THAT(Position(), IsAt(0, 0));
}

TEST_F(BattleCamera, AShakeEndsInTheMiddleAndAResetAtTheFirstZoom) {
    camera->SetOrthographicSize(500.0f);
    camera->Node().SetPosition({200.0f, -100.0f});
    controller->ShakePosition(10.0f);
    Step(5);
    EXPECT_NE(Position(), Vec2(200.0f, -100.0f));
    // The short shake has to replace the one of ten seconds, or the camera would still be shaking
    // after this wait. It ends in the middle, not where the shake began.
    controller->ShakePosition(0.3f);
    Wait(0.5f);
    EXPECT_THAT(Position(), IsAt(0, 0));

    camera->Node().SetPosition({200.0f, -100.0f});
    controller->ResetPosition();
    Wait(0.35f);
    EXPECT_THAT(Position(), IsAt(0, 0));
    EXPECT_EQ(camera->OrthographicSize(), 1400.0f);
}

TEST_F(BattleCamera, TheViewportIsTheMiddleNineBySixteen) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{1080, 1920}, {0, 0}}, {{1080, 2400}, {0, 0.1f}}, {{1536, 2048}, {0.125f, 0}}};
    for (auto [screen, bar] : cases) {
        Rect viewport = CameraResolution::Fit({Vec2(0.0f), Vec2(1.0f)}, screen);
        EXPECT_THAT(viewport.min, IsAt(bar.x, bar.y));
        EXPECT_THAT(viewport.max, IsAt(1.0f - bar.x, 1.0f - bar.y));
    }
}

TEST_F(BattleCamera, APointOnTheSecondCamerasPictureLeadsBackToItsWorld) {
    auto second = Build(R"({"at": [0, -700], "Camera": {"size": 110, "target": "HomeObjectCam0"}})").Get<Camera>();
    Node& sofa = Build(R"({"at": [60, -660], "BoxCollider": {"size": [6, 6]}})");
    Node& screen = Build(R"({"Canvas": {}, "UiRaycaster": {}, "CameraTextureRaycastHelper": {}})");
    Node& picture = Build(R"({"tag": "SecondCameraTexture", "at": [20, 200], "Image": {}})", &screen);
    picture.SetSize(second->Target().Size());
    auto helper = screen.Get<CameraTextureRaycastHelper>();
    helper->Init();

    MoveTo(Vec2(5.0f));
    EXPECT_FALSE(helper->RaycastRawImageToCamera(*second));
    // Goes the whole way round: from the sofa's world point to the picture, to the main camera's
    // screen, and by the raycast back to the sofa's collider.
    Vec2 onPicture = helper->WorldToSecondCameraTextureLocalPoint(sofa.Position(), *second, picture);
    MoveTo(camera->WorldToScreen(screen.ToWorld(onPicture)));
    EXPECT_THAT(helper->RaycastRawImageToCamera(*second).value(), testing::ElementsAre(sofa.Get<Collider>()));
}

class Dragging : public BattleCamera {
protected:
    Dragging() {
        drag->OnStopMove.Connect(*this, [this] { ++stops; });
        Press(camera->WorldToScreen({130.0f, 20.0f}));
        drag->StartMove();
    }

    void DragTo(Vec2 world) {
        MoveTo(camera->WorldToScreen(world));
        Wait(1.5f);
    }

    // Initialised after the base class, whose constructor registers the components, and before the
    // constructor body, which uses drag. The ship must stay declared ahead of drag.
    Node& ship = Build(R"({"at": [100, 0], "SmoothTouchMoveComponent": {}})");
    Handle<SmoothTouchMoveComponent> drag = ship.Get<SmoothTouchMoveComponent>();
    int stops = 0;
};

TEST_F(Dragging, KeepsItsGripWithinTheFieldEvenWhileTimeIsStopped) {
    Time::SetScale(0.0f);
    drag->SetReturnMove(true);
    DragTo({-200.0f, 320.0f});
    // The press at (130, 20) grips the ship (30, 20) off its centre, and that offset is kept: -200
    // - 30 = -230 and 320 - 20 = 300. The next drag would lead to (750, -1410) and is held at the
    // field's limits.
    EXPECT_THAT(ship.Position(), IsAt(-230, 300));
    DragTo({780.0f, -1390.0f});
    EXPECT_THAT(ship.Position(), IsAt(670, -1330));
    Release();
    Wait(0.55f);
    EXPECT_THAT(ship.Position(), IsAt(100, 0));
    EXPECT_EQ(stops, 1);
}

TEST_F(Dragging, EndsWhenASecondFingerTouches) {
    Input::FeedTouchDown(1, kMiddle);
    Step();
    EXPECT_EQ(stops, 1);
    Input::FeedTouchUp(1);
    // The first finger is still down, yet its moves no longer carry the ship, and lifting it must
    // not report a second stop.
    DragTo({-200.0f, 320.0f});
    Release();
    EXPECT_THAT(ship.Position(), IsAt(100, 0));
    EXPECT_EQ(stops, 1);
}

}  // namespace
