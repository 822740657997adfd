/*
 * Lays pictures out in a row around the current index and slides them when it changes. Buttons and
 * swipes both end in RotationItem, which moves the index, starts the slides, raises OnChangeItem
 * and then refreshes the buttons. A pose depends on the distance from the current index, so the
 * index must be set before a pose is asked for.
 */
#include "screens/widgets/paging/ItemSelector.h"

#include <cstdlib>

#include "foundation/util/InputDetectors.h"

void ItemSelector::InitItem(const std::vector<engine::Sprite>& sprites, int startIdx) {
    CurrentItemIdx = startIdx;
    _items.clear();
    for (engine::Sprite sprite : sprites) {
        auto item = _itemPrefab.Instantiate<engine::Image>(&*_itemParentObj);
        // The count is still the index of the picture being made, as that joins the list only
        // below.
        Pose pose = GetItemPosAndScale(ItemCount());
        item->Node().SetAnchoredPosition(pose.position);
        item->Node().SetLocalScale(pose.scale);
        item->SetSprite(sprite);
        _items.push_back(item);
    }
    _leftBtn->OnClick.Connect(*this, [this] { RotationItem(-1); });
    _rightBtn->OnClick.Connect(*this, [this] { RotationItem(1); });
    SetLRBtnActive();
    if (_isSlide) SlideFighterUpdate();
}

void ItemSelector::RotationItem(int dir) {
    int index = CurrentItemIdx + dir;
    // The ends do not wrap: with 5 pictures, a step of 1 from index 4 gives 5 and is dropped
    // without a signal.
    if (index < 0 || index >= ItemCount()) return;
    CurrentItemIdx = index;
    ResetItemPosition();
    OnChangeItem.Raise();
    SetLRBtnActive();
}

void ItemSelector::ResetItemPosition() {
    for (int index = 0; index < ItemCount(); ++index) {
        engine::Node& item = _items[index]->Node();
        Pose pose = GetItemPosAndScale(index);
        // Finishes a slide still under way, so that quick turns do not leave two moves on one
        // node.
        engine::tween::Complete(item);
        engine::tween::AnchorMove(item, pose.position, kSlideSeconds);
        engine::tween::Scale(item, pose.scale, kSlideSeconds);
    }
}

ItemSelector::Pose ItemSelector::GetItemPosAndScale(int itemIdx) const {
    int places = itemIdx - CurrentItemIdx;
    // The outer interval counts from the middle, not from the neighbour: with 600 and 400, places
    // 1, 2 and 3 lie at 600, 800 and 1200.
    float step = std::abs(places) == 1 ? _centerIntervalPosX : _anotherIntervalPosX;
    return {{step * static_cast<float>(places), 0.0f},
            engine::Vec2(places == 0 ? _centerItemScale : _anotherItemScale)};
}

void ItemSelector::SetLRBtnActive() {
    if (!_isMinMaxBtnActive) return;
    _rightBtn->Node().SetActive(CurrentItemIdx < ItemCount() - 1);
    _leftBtn->Node().SetActive(CurrentItemIdx > 0);
}

void ItemSelector::SlideFighterUpdate() {
    EachFrame([this, &detector = Node().Add<SwipeDetector>()] {
        auto direction = detector.DetectInputDirection();
        // A swipe to the left pulls in the picture on the right, which is the next one.
        if (direction == InputDirection::Left) RotationItem(1);
        if (direction == InputDirection::Right) RotationItem(-1);
    });
}
