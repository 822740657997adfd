/*
 * Runs the consent scene: agreeing records the consent and fades to black before loading, while
 * refusing or pressing Back quits. SceneAfterOpening sends players here only if the consent
 * manager's flag asks for it.
 */
#include "screens/consent/GdprScene.h"

#include "engine/World.h"
#include "engine/input/Input.h"
#include "foundation/records/SceneNames.h"
#include "screens/views/BlackView.h"
#include "services/consent/GdprManager.h"

using Tovren::Social::Gdpr::GdprManager;

const char* GdprScene::SceneAfterOpening() {
    return GdprManager::GetInstance()->isGdprPopOn ? SceneNames::kConsent : SceneNames::kLoading;
}

void GdprScene::Start() {
    ViewElement<engine::Button> buttons;
    buttons.InitViewElement(Node());
    buttons.GetElement("Button/Agree")->OnClick.Connect(*this, &GdprScene::setAgree);
    buttons.GetElement("Button/Disagree")->OnClick.Connect(*this, &GdprScene::setDisagree);
    buttons.GetElement("Button/Detail")->OnClick.Connect(*this, &GdprScene::viewDetail);
    BlackView::GetInstance()->DOFadeAlpha(0.0f, BlackView::kFadeSeconds);
}

void GdprScene::Update() {
    if (engine::Input::KeyPressed(engine::Key::Back)) engine::Application::Quit();
}

void GdprScene::setAgree() {
    // The buttons still react during the fade, so a second tap would otherwise record the consent
    // and load the scene twice.
    if (std::exchange(_isLeaving, true)) return;
    GdprManager::GetInstance()->setAgree();
    // The load waits for the fade to end, so that the change happens behind a black screen.
    BlackView::GetInstance()->DOFadeAlpha(1.0f, BlackView::kFadeSeconds).OnComplete(*this, [] {
        engine::Scene::Load(SceneNames::kLoading);
    });
}

void GdprScene::setDisagree() {
    engine::Application::Quit();
}

void GdprScene::viewDetail() {
    GdprManager::GetInstance()->goDetailView();
}
