/*
 * Waits until both agreements have been ticked, then shows a dated confirmation and, one second
 * later, saves the agreement and loads the next scene. The consent check starts in Awake, well
 * before SceneAfterOpening reads its result.
 */
#include "screens/consent/AgreeScene.h"

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "screens/consent/GdprScene.h"
#include "services/consent/GdprManager.h"

namespace Qz {

namespace {
constexpr const char* kAgreedKey = "user_agree_info";
constexpr float kConfirmationSeconds = 1.0f;
}  // namespace

void AgreeScene::Awake() {
    Tovren::Social::Gdpr::GdprManager::GetInstance()->checkGdprOn();
    _objElements.InitViewElement(Node());
    SetWhenTicked("Object/Agree1", _agreeUse);
    SetWhenTicked("Object/Agree2", _agreeInfo);
    // The flags never go back to false, so without First the popup and the scene change would
    // start again on every frame.
    Node().Frames().Where([this] { return HasAgreedToBoth(); }).First().Connect(*this, [this] {
        ShowPopup();
        ChangeScene();
    });
}

void AgreeScene::Update() {
    // Once both are ticked, Back no longer quits, so the confirmation can run on to the save.
    if (engine::Input::KeyPressed(engine::Key::Back) && !HasAgreedToBoth()) engine::Application::Quit();
}

void AgreeScene::SetWhenTicked(const std::string& path, bool& agreement) {
    auto toggle = _objElements.GetElement(path)->FindInChildren<engine::Toggle>();
    toggle->OnValueChanged.Connect(*this, [&agreement](bool isOn) { agreement |= isOn; });
}

void AgreeScene::ShowPopup() {
    const platform::DateTime today = platform::DateTime::From(platform::WallClock::Now());
    _agreePopup->PopupText->SetText(fmt::format("{}년 {}월 {}일 \n[Velmora] 푸시알림\n수신 동의 처리되었습니다.",
                                                today.year, today.month, today.day));
    _agreePopup->ShowPopup(0.0f);
}

void AgreeScene::ChangeScene() {
    engine::After(*this, kConfirmationSeconds, [] {
        // Stored and flushed before the load, so the agreement is written by the time the scene
        // changes.
        platform::Preferences::SetInt(kAgreedKey, 1);
        platform::Preferences::Flush();
        engine::Scene::Load(GdprScene::SceneAfterOpening());
    });
}

}  // namespace Qz
