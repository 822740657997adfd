/*
 * Covers the screen with a layer whose alpha is tweened, and shows a loading line with growing
 * dots and a tip. `Awake` waits for the texts and then fills `_tips`, from which `ShowLoadingText`
 * draws when it is given no message. `LoadSceneAfterTip` uses the end of that fade to start the
 * scene load.
 */
#include "screens/views/BlackView.h"

#include "foundation/text/TextManager.h"

namespace {

constexpr int kLoadingText = 2300;
constexpr int kFirstTipText = 2301;
constexpr float kDotSeconds = 0.2f;
constexpr int kMostDots = 3;
constexpr float kTipDelaySeconds = 0.5f;
/// The line grows to the right, so each language's starts where it will look centred.
constexpr engine::Vec2 kKoreanLoadingPosition{103.0f, 175.0f};
constexpr engine::Vec2 kEnglishLoadingPosition{23.0f, 175.0f};

}  // namespace

void BlackView::Awake() {
    _canvasGroup = Node().GetOrAdd<engine::CanvasGroup>();
    if (IsStartBlack) _canvasGroup->SetAlpha(1.0f);
    // Takes only the first true, so this connection fills the tips once, when there are texts to
    // read.
    TextManager::GetInstance()
        ->IsLoaded.Values()
        .Where(std::identity())
        .First()
        .Connect(*this, &BlackView::LoadTipText);
}

engine::Tween BlackView::DOFadeAlpha(float alpha, float duration) {
    // Clearing, it already shows the scene, whose popups and buttons must take the taps that they seem to.
    _canvasGroup->SetBlocksRaycasts(alpha > 0.0f);
    return engine::tween::Fade(*_canvasGroup, alpha, duration);
}

engine::Tween BlackView::ShowLoadingText(std::string text) {
    auto texts = TextManager::GetInstance();
    _loadingText->SetText(texts->GetLocalizeText(kLoadingText));
    _dotCount = 0;
    const bool isKorean = texts->SystemLanguage == LanguageTag::Korean;
    _loadingText->Node().SetAnchoredPosition(isKorean ? kKoreanLoadingPosition : kEnglishLoadingPosition);
    _interval = engine::Every(*this, kDotSeconds, [this] { AddDot(); });

    if (text.empty()) text = _tips[engine::Random().Range(0, static_cast<int>(_tips.size()))];
    _tipText->SetText(std::move(text));
    return engine::tween::Fade(*_tipGroup, 1.0f, kFadeSeconds);
}

// The dots pile up in the label's own text, so `_dotCount` tells when to start over: once it is
// above 3, the bare line is written again and the count goes on from 1.
void BlackView::AddDot() {
    if (_dotCount > kMostDots) {
        _loadingText->SetText(TextManager::GetInstance()->GetLocalizeText(kLoadingText));
        _dotCount = 1;
    } else {
        _loadingText->SetText(_loadingText->Text() + ".");
        ++_dotCount;
    }
}

void BlackView::CloseLoadingText() {
    _tipGroup->SetAlpha(0.0f);
}

void BlackView::LoadTipText() {
    // The tips have consecutive ids, from 2301 for the first to 2306 for the sixth.
    for (int id = kFirstTipText; std::string & tip : _tips) tip = TextManager::GetInstance()->GetLocalizeText(id++);
}

void BlackView::LoadSceneAfterTip(std::string scene, std::string text) {
    // The delay of 0.5 seconds and the fade of 0.5 put the load about a second after the call. The
    // scene's name is moved into the callback, which runs long after this method has returned.
    ShowLoadingText(std::move(text)).SetDelay(kTipDelaySeconds).OnComplete(*this, [scene = std::move(scene)] {
        engine::Scene::Load(scene);
    });
}
