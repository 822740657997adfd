/*
 * Starts the consent check, holds the splash for two seconds, fades to black and loads the scene
 * that GdprScene names.
 */
#include "flow/opening/Initializer.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/text/TextManager.h"
#include "platform/Device.h"
#include "screens/consent/GdprScene.h"
#include "screens/views/BlackView.h"
#include "services/analytics/AppsFlyerObject.h"
#include "services/consent/GdprManager.h"

namespace {
constexpr float kSplashSeconds = 2.0f;
}

void Initializer::Start() {
    Tovren::Social::Gdpr::GdprManager::GetInstance()->checkGdprOn();
    // Not awaited, so the open event and the keep-awake setting below don't wait for the splash to
    // finish.
    startGame();
    AppsFlyerObject::SendEvent(AttributionEvents::kOpen);
    platform::Device::SetKeepAwake(true);
}

engine::Task<> Initializer::startGame() {
    co_await engine::Seconds(kSplashSeconds);
    co_await BlackView::GetInstance()->DOFadeAlpha(1.0f, BlackView::kFadeSeconds).Completion();
    ChangeScene();
}

void Initializer::ChangeScene() {
    engine::Scene::Load(GdprScene::SceneAfterOpening());
}

void InitializerChecking::Awake() {
    TextManager::GetInstance()->Init();
    GameDataManager::GetInstance()->Init();
    // The overlay outlives its scene, so it is created only when none is found; otherwise a second
    // one would appear.
    if (!engine::Scene::Find<BlackView>()) _blackCanvas.Instantiate().KeepAcrossScenes();
}
