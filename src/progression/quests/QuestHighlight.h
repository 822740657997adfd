#pragma once

#include "screens/views/DefaultElement.h"

/// Draws for the quest panel: the guidance's pointers and hints, the shine of a completed quest, and
/// the note that a ship part is ready. It fills the canvas, and points are measured from its centre.
class QuestHighlight : public DefaultElement {
public:
    void Init() override;

    /// Takes away the pointers and the hint text.
    void Clear();
    void CircleAnimation(engine::Vec2 point);
    void FingerAnimation(engine::Vec2 point);
    void FingerAnimationRealPos(engine::Vec2 worldPoint);
    void FingerRightAnimation(engine::Vec2 point);
    void FingerDragAnimation(engine::Vec2 start, engine::Vec2 end);
    void KillFingerAnimation() { _fingerSequence.Kill(); }
    /// A short hint, for the goals that have no button.
    void TextViewAnimation(int questType);

    void PlayShinning();
    void KillShinning();

    // The note about a ship part. The first two say whether it is wanted, the next two only draw.
    void ShowPartsTextView();
    void ClosePartsTextView();
    void PlayPartsTextViewAnimation();
    void ClearPartsTextView();
    /// Out of the open menu's way, and back.
    void MoveUpPartsTextView();
    void MoveDownPartsTextView();

private:
    void OnDestroy() override;

    void ShowFinger(engine::Node& finger, engine::Vec2 point);
    void MovePartsTextView(float y);
    void SettlePartsTextView();

    engine::Handle<engine::Image> _bgImg;
    engine::Handle<engine::Node> _shinningImg;
    engine::Handle<engine::Node> _circleImg;
    engine::Handle<engine::Node> _fingerImg;
    engine::Handle<engine::Node> _fingerRightImg;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Node> _textView;
    engine::Handle<engine::Node> _partsTextView;
    engine::Tween _shinningAnimation;
    engine::Tween _shinningScaleAnimaion;
    engine::Tween _bgColorAnimation;
    engine::Tween _circleSequence;
    engine::Tween _fingerSequence;
    engine::Tween _maxMergeAnimation;
    engine::Tween _partsTextViewAnimation;
    bool _isActiveTextView = false;

    ENGINE_FIELDS(DefaultElement, _bgImg)
};
