/*
 * Shows and moves prepared nodes with tweens, in three independent groups: the pointers with the
 * hint text, the shine, and the note about a ship part. Many of the tweens loop forever, so each
 * start first ends the one before it. Clear ends only the first group and KillShinning the second,
 * while the note follows the wish kept in _isActiveTextView. Init has to run first, since it
 * fetches the nodes that are drawn with.
 */
#include "progression/quests/QuestHighlight.h"

#include "foundation/text/TextManager.h"
#include "progression/quests/QuestData.h"
#include "screens/widgets/guidance/PointerMotions.h"

using namespace engine;

namespace {

constexpr int kPartReadyText = 3000;
constexpr int kBossHintText = 3001;
constexpr int kMergeHintText = 3002;
constexpr float kHintSeconds = 2.0f;
constexpr float kDragSeconds = 1.0f;

constexpr float kShineTurnSeconds = 5.0f;
constexpr float kShineGrowSeconds = 1.0f;
constexpr float kShineScale = 0.7f;
constexpr float kShineLowScale = 0.6f;
constexpr float kShinePulseSeconds = 0.5f;
constexpr Color kShineTint{1.0f, 1.0f, 105.0f / 255.0f, 1.0f};

constexpr Vec2 kPartsBob{0.0f, 30.0f};
constexpr float kPartsSeconds = 0.5f;
constexpr float kPartsHighY = 375.0f;
constexpr float kPartsLowY = 150.0f;

}  // namespace

void QuestHighlight::Init() {
    DefaultElement::Init();
    _shinningImg = GetImage("Image/Shinning")->Node();
    _circleImg = GetImage("Image/Circle")->Node();
    _fingerImg = GetImage("Image/Finger")->Node();
    _fingerRightImg = GetImage("Image/FingerRight")->Node();
    _text = *GetText("Text/Text");
    _textView = *GetObject("Object/TextView");
    _partsTextView = *GetObject("Object/PartsQuest");
    GetText("Text/PartsText")->SetText(TextManager::GetInstance()->GetLocalizeText(kPartReadyText));
}

void QuestHighlight::OnDestroy() {
    Clear();
}

void QuestHighlight::Clear() {
    // Killing the hint's sequence also drops the callback that would hide the text, so the loop
    // below hides it.
    for (const Tween& each : {_maxMergeAnimation, _circleSequence, _fingerSequence}) each.Kill();
    for (const auto& shown : {_fingerImg, _fingerRightImg, _circleImg, _textView})
        if (shown) shown->SetActive(false);
}

void QuestHighlight::CircleAnimation(Vec2 point) {
    _circleImg->SetAnchoredPosition(point);
    _circleImg->SetActive(true);
    _circleSequence.Kill();
    _circleSequence = PulseCircle(*_circleImg);
}

void QuestHighlight::ShowFinger(engine::Node& finger, Vec2 point) {
    // Both fingers share one tween, so showing either stops the motion of the other.
    KillFingerAnimation();
    finger.SetAnchoredPosition(point);
    finger.SetActive(true);
}

void QuestHighlight::FingerAnimation(Vec2 point) {
    ShowFinger(*_fingerImg, point);
    _fingerSequence = BobFinger(*_fingerImg, {0.0f, 1.0f});
}

void QuestHighlight::FingerAnimationRealPos(Vec2 worldPoint) {
    // Pointer positions are local to this node, so a world point is converted first.
    FingerAnimation(Node().ToLocal(worldPoint));
}

void QuestHighlight::FingerRightAnimation(Vec2 point) {
    ShowFinger(*_fingerRightImg, point);
    _fingerSequence = BobFinger(*_fingerRightImg, {1.0f, 0.0f});
}

void QuestHighlight::FingerDragAnimation(Vec2 start, Vec2 end) {
    ShowFinger(*_fingerImg, start);
    _fingerSequence = tween::AnchorMove(*_fingerImg, end, kDragSeconds).SetLoops(Tween::kForever).SetUnscaled();
}

void QuestHighlight::TextViewAnimation(int questType) {
    // Every type except kMerge gets the boss hint.
    const int text = questType == QuestType::kMerge ? kMergeHintText : kBossHintText;
    _text->SetText(TextManager::GetInstance()->GetLoadingText(text));
    // Otherwise the older timer would hide the new text early: a hint that follows 1.5 seconds
    // after another would vanish after half a second instead of 2.
    _maxMergeAnimation.Kill();
    _textView->SetActive(true);
    _maxMergeAnimation =
        Sequence(*this).AppendInterval(kHintSeconds).AppendCallback([this] { _textView->SetActive(false); });
}

void QuestHighlight::PlayShinning() {
    // A quest that is complete from its start begins to shine while the one before still does.
    KillShinning();
    engine::Node& shine = *_shinningImg;
    shine.SetActive(true);
    // The tweens start from the node's present values, so what the last shine left has to be
    // reset.
    shine.SetLocalAngle(0.0f);
    shine.SetLocalScale(0.0f);
    _shinningAnimation = tween::LocalRotate(shine, 360.0f, kShineTurnSeconds, tween::Turn::Beyond360)
                             .SetEase(Ease::Linear)
                             .SetLoops(Tween::kForever);
    // Grows from 0 to 0.7 in one second, then swings between 0.7 and 0.6. The pulse takes over the
    // field of the finished growth, so KillShinning stops whichever of the two is running.
    _shinningScaleAnimaion = tween::Scale(shine, kShineScale, kShineGrowSeconds).OnComplete(*this, [this] {
        _shinningScaleAnimaion = tween::Scale(*_shinningImg, kShineLowScale, kShinePulseSeconds)
                                     .SetEase(Ease::Linear)
                                     .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    _bgColorAnimation =
        tween::Recolor(*_bgImg, kShineTint, kShinePulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void QuestHighlight::KillShinning() {
    for (const Tween& each : {_shinningAnimation, _shinningScaleAnimaion, _bgColorAnimation}) each.Kill();
    _shinningImg->SetActive(false);
    // A killed tint stops at whatever mix it had reached, so white is put back by hand.
    _bgImg->SetColor(Color::White());
}

void QuestHighlight::ShowPartsTextView() {
    _isActiveTextView = true;
    PlayPartsTextViewAnimation();
}

void QuestHighlight::ClosePartsTextView() {
    // Set before settling, because completing a pending move runs its callback, which reads this
    // flag to decide whether to bob again.
    _isActiveTextView = false;
    ClearPartsTextView();
}

void QuestHighlight::PlayPartsTextViewAnimation() {
    SettlePartsTextView();
    _partsTextView->SetActive(true);
    // The two relative moves cancel out, 30 up and 30 down within a second, so each round ends at
    // the resting height.
    _partsTextViewAnimation =
        Sequence(*this)
            .Append(tween::LocalMoveBy(*_partsTextView, kPartsBob, kPartsSeconds).SetEase(Ease::Linear))
            .Append(tween::LocalMoveBy(*_partsTextView, -kPartsBob, kPartsSeconds).SetEase(Ease::Linear))
            .SetLoops(Tween::kForever)
            .SetUnscaled();
}

// Leaves _isActiveTextView alone, so a note that is only hidden returns when the next move ends.
void QuestHighlight::ClearPartsTextView() {
    SettlePartsTextView();
    _partsTextView->SetActive(false);
}

void QuestHighlight::MoveUpPartsTextView() {
    MovePartsTextView(kPartsHighY);
}

void QuestHighlight::MoveDownPartsTextView() {
    MovePartsTextView(kPartsLowY);
}

void QuestHighlight::MovePartsTextView(float y) {
    SettlePartsTextView();
    // The target height is absolute, whereas the bob is relative to where the note stands, so
    // bobbing waits for the arrival.
    tween::AnchorMoveY(*_partsTextView, y, kPartsSeconds).OnComplete(*this, [this] {
        if (_isActiveTextView) PlayPartsTextViewAnimation();
    });
}

// The move first, since its end starts the bobbing. A bob that was merely killed would leave the note adrift.
void QuestHighlight::SettlePartsTextView() {
    tween::Complete(*_partsTextView);
    _partsTextViewAnimation.Complete();
    _partsTextViewAnimation.Kill();
}
