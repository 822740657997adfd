/*
 * Shows the five pages of the prologue and then opens the scene given by ResumeScene. Open loads
 * the pages and the sound, and the texts if they are missing, and starts reading taps once the
 * black view has faded away. HandleTap finishes a running turn, starts the next one or, past the
 * last page, calls ChangeScene. The skip button leads there too, and _isChangingScene makes sure
 * the change happens once.
 */
#include "flow/opening/PrologView.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "flow/opening/ResumeScene.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/text/TextManager.h"
#include "services/analytics/FirebaseManager.h"

namespace {
/// Each of fading out, fading in and resting on the new page.
constexpr float kTurnStepSeconds = 1.0f;
}  // namespace

engine::Task<> PrologView::Open() {
    UserData::InitUserData();
    co_await _prologLoader.LoadAssets("Prolog");
    co_await AudioManager::GetInstance()->Init();
    // The loading scene has read these, unless a developer started the game with this scene.
    if (!TextManager::GetInstance()->IsLoaded.Value()) {
        co_await GameDataManager::GetInstance()->LoadGameData();
        TextManager::GetInstance()->LoadTextData();
    }
    co_await GameViewBase::Init();
    _prologImg->SetSprite(GetPrologSprite(0));
    // Taps count only after the fade is complete, while the skip button is connected without
    // waiting for it.
    FadeBlackView(0.0f, BlackView::kFadeSeconds).OnComplete(*this, [this] { InputProlog(); });
    _skipBtn->OnClick.Connect(*this, &PrologView::ChangeScene);
    AudioManager::GetInstance()->Play(AudioSourceType::Background, "prolog", false);
    FirebaseManager::FirstLogEvent(FunnelEvents::kPrologStart);
}

void PrologView::OnDestroy() {
    // Five full-screen pages, which nothing else shows.
    for (const engine::Sprite& page : _prologLoader.GetValues()) page.Release();
}

void PrologView::InputProlog() {
    EachFrame([this] {
        // A press on the skip button is the button's, or skipping would first finish a page turn.
        if (engine::Input::PointerPressed() && !engine::Pointer::IsOverUi() && !_isChangingScene) HandleTap();
    });
}

void PrologView::HandleTap() {
    // The rest after a fade belongs to the sequence, so a tap during it only ends the rest and
    // doesn't turn the page.
    if (_animation.IsPlaying()) {
        // The index moves on when a turn starts. From page 0, four turns show pages 1 to 4, and
        // the next makes the index 5 and leaves.
        _animation.Complete();
    } else if (++_prologIdx >= _prologCount) {
        ChangeScene();
    } else {
        // The sprite is swapped between the two fades, while the image is invisible. A full turn
        // takes three seconds: out, in and rest.
        _animation = engine::Sequence(*this)
                         .Append(engine::tween::Fade(*_prologImg, 0.0f, kTurnStepSeconds))
                         .AppendCallback([this] { _prologImg->SetSprite(GetPrologSprite(_prologIdx)); })
                         .Append(engine::tween::Fade(*_prologImg, 1.0f, kTurnStepSeconds))
                         .AppendInterval(kTurnStepSeconds);
    }
}

engine::Sprite PrologView::GetPrologSprite(int index) const {
    const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
    // Page 3 is loaded as "03_en" in English and as "03" in any other language.
    return _prologLoader.GetAsset(fmt::format("{:02}{}", index, isEnglish ? "_en" : ""));
}

engine::Task<> PrologView::ChangeScene() {
    // The exchange sets the flag and returns its old value, so a second call during the fade ends
    // here.
    if (std::exchange(_isChangingScene, true)) co_return;
    _blackCanvas->CloseLoadingText();
    // Stops a turn under way, which would otherwise go on changing the page during the fade to
    // black.
    _animation.Kill();
    co_await FadeBlackView(1.0f, BlackView::kFadeSeconds).Completion();
    FirebaseManager::FirstLogEvent(FunnelEvents::kPrologEnd);
    _blackCanvas->LoadSceneAfterTip(ResumeScene());
    AudioManager::GetInstance()->Stop(AudioSourceType::Background);
}
