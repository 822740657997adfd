/*
 * Switches the box between its closed look, which ignores clicks, and its open look, which repeats
 * the shine and passes clicks on.
 */
#include "garage/combine/CombineBtn.h"

using namespace engine;

namespace {

constexpr float kGrowSeconds = 1.0f;
constexpr float kTurnSeconds = 5.0f;

}  // namespace

void CombineBtn::Init() {
    DefaultElement::Init();
    _shinningImg = GetImage("Image/Shinning");
    _boxImg = GetImage("Image/Box");
    _effectObj = GetObject("Object/Effect");
    _boxBtn = _boxImg->Node().Get<Button>();
    _boxBtn->OnClick.Connect(*this, [this] {
        if (_isOpend) OnClickCombineBtn.Raise(-1);
    });
}

void CombineBtn::SetReadyOpen(bool isOpend) {
    _isOpend = isOpend;
    _boxImg->SetSprite(isOpend ? _combineBox : _defaultBox);
    // Comes before the early return, so that closing ends the loop and a second opening does not
    // add another loop on the same node.
    _effectAnimation.Kill();
    _effectObj->SetActive(isOpend);
    if (!isOpend) return;

    engine::Node& shine = _shinningImg->Node();
    shine.SetLocalScale(0.0f);
    shine.SetLocalAngle(0.0f);
    // The growth starts from a callback and takes no time in the sequence, so one loop lasts the 5
    // seconds of the turn.
    _effectAnimation =
        Sequence(*this)
            .AppendCallback([&shine] { tween::Scale(shine, 1.0f, kGrowSeconds); })
            .Append(tween::LocalRotate(shine, 360.0f, kTurnSeconds, tween::Turn::Beyond360).SetEase(Ease::Linear));
    _effectAnimation.SetLoops(Tween::kForever);
}
