/*
 * Drives the running game one frame at a time and keeps the state behind `Application`.
 * Constructing a `World` sets the asset folder and registers the engine's components; `Step` then
 * passes control through input, physics, scripts, tweens and layout in a fixed order.
 */
#include "engine/World.h"

#include "engine/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneTree.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {

namespace {
struct ApplicationState {
    Signal<> frameBegin;
    Signal<bool> pause;
    bool isQuitting = false;
};
}  // namespace

World::World(std::filesystem::path assetFolder) {
    SetAssetFolder(std::move(assetFolder));
    RegisterEngineComponents(Global<ComponentRegistry>());
}

World::~World() {
    // The scene is cleared while the globals still exist; `ResetGlobals` then destroys those,
    // newest first.
    SceneTree::Get().Clear();
    ResetGlobals();
}

void World::Step() {
    SceneTree& tree = SceneTree::Get();
    Time::BeginFrame();
    Input::BeginFrame();
    // A failing listener ends only this call: the frame goes on, and an `AuthoringError` waits for
    // `ThrowIfFatal` below.
    Guarded([] { Application::OnFrameBegin().Raise(); });
    tree.RunStarts();
    Physics::Step();
    Pointer::Update();
    // Starts run again because contacts and pointer events may have added components since the
    // first pass.
    tree.RunStarts();
    tree.RunUpdates();
    Time::RunWatches();
    tween::Update();
    tree.RunStarts();
    tree.RunLateUpdates();
    tree.EndFrame();
    Canvas::FollowCameraAll();
    Layout::UpdateAll();
    ThrowIfFatal();
}

void Application::Quit() {
    Global<ApplicationState>().isQuitting = true;
}

bool Application::IsQuitting() {
    return Global<ApplicationState>().isQuitting;
}

Signal<>& Application::OnFrameBegin() {
    return Global<ApplicationState>().frameBegin;
}

Signal<bool>& Application::OnPause() {
    return Global<ApplicationState>().pause;
}

}  // namespace engine
