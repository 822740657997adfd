/*
 * Runs the loading scene: it reads the player data, downloads the game data while Update refreshes
 * the gauge and count, and fades out into the next scene. The download's outcome arrives as
 * events. Failure opens a popup whose button starts the download again; success loads the texts
 * and sets _isLoadGameData, which a check in Open turns into LoadScene.
 */
#include "flow/opening/LoadingUiView.h"

#include "flow/StartFailure.h"
#include "flow/opening/ResumeScene.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/text/TextManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/cloud/GpgsManager.h"

namespace {
constexpr float kDownloadedStatusSeconds = 0.5f;
constexpr float kLingerSeconds = 1.0f;
}  // namespace

engine::Task<> LoadingUiView::Open() {
    _btnElements.InitViewElement(Node());
    _btnElements.GetElement("Button/Yes")->OnClick.Connect(*this, &LoadingUiView::Retry);
    _loadingGage->SetMaxValue(1.0f);
    ShowStatus(TextManager::kDownloadingText);
    _bi->SetSprite(TextManager::GetInstance()->SystemLanguage == LanguageTag::English ? _bi_en : _bi_kr);
    co_await GameViewBase::Init();
    FadeBlackView(0.0f, BlackView::kFadeSeconds);

    UserData::InitUserData();
    UserData::LoadAllUserData();
    GpgsManager::GetInstance()->Init();

    auto gameData = GameDataManager::GetInstance();
    gameData->Init();
    // Both outcomes are connected before the download starts, so neither can be missed.
    gameData->OnFailedInitGameData.Connect(*this, &LoadingUiView::ShowFailedPopup);
    gameData->OnSuccessInitGameData.Connect(*this, &LoadingUiView::SucesssLoadGameData);
    co_await gameData->LoadGameData();

    // The flag is checked on each frame because success may come only after a Retry. First keeps
    // LoadScene from starting twice.
    Node().Frames().Where([this] { return _isLoadGameData; }).First().Connect(*this, &LoadingUiView::LoadScene);
    FirebaseManager::FirstLogEvent(FunnelEvents::kLogin);
}

void LoadingUiView::Update() {
    auto gameData = GameDataManager::GetInstance();
    _loadingGage->SetGage(gameData->DownloadProgress);
    _countText->SetText(fmt::format("{} / {}", gameData->CurrentDownloadCount, gameData->DownloadCount));
}

void LoadingUiView::ShowStatus(int textId) {
    _loadingText->SetText(TextManager::GetInstance()->GetLoadingText(textId));
}

void LoadingUiView::ShowFailedPopup() {
    _failedPopupObj->SetActive(true);
}

void LoadingUiView::Retry() {
    _failedPopupObj->SetActive(false);
    // Not awaited: the result comes back through the events connected in Open.
    GameDataManager::GetInstance()->LoadGameData();
}

void LoadingUiView::SucesssLoadGameData() {
    try {
        TextManager::GetInstance()->LoadTextData();
    } catch (const engine::Error& failure) {
        // Returning here leaves _isLoadGameData false, so the scene doesn't move on without its
        // texts.
        return StartFailure::Show(failure.what());
    }
    ShowStatus(TextManager::kDownloadedText);
    _isLoadGameData = true;
    // The half second fits within the one second that LoadScene lingers, so both status texts can
    // be seen.
    engine::After(*this, kDownloadedStatusSeconds, [this] { ShowStatus(TextManager::kLoggingInText); });
}

engine::Task<> LoadingUiView::LoadScene() {
    co_await engine::Seconds(kLingerSeconds);
    co_await FadeBlackView(1.0f, BlackView::kFadeSeconds).Completion();
    // Read before the next line stores 1, or the prologue would count as seen on the first run
    // too.
    const bool hasSeenPrologue = UserData::IntData().GetValue(UserKeys::kReadProlog) == 1;
    UserData::IntData().SetValue(UserKeys::kReadProlog, 1);
    _blackCanvas->LoadSceneAfterTip(hasSeenPrologue ? ResumeScene() : SceneNames::kPrologue);
}
