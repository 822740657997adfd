#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// A carousel of pictures with the current one large in the middle, turned by two buttons or by swipes.
class ItemSelector : public engine::Component {
public:
    struct Pose {
        engine::Vec2 position;
        engine::Vec2 scale;
    };

    engine::Signal<> OnChangeItem;
    int CurrentItemIdx = 0;

    /// Call it once.
    void InitItem(const std::vector<engine::Sprite>& sprites, int startIdx);

    engine::Image& CurrentItem() const { return *_items.at(CurrentItemIdx); }

    /// Moves on by `dir` items, unless that would pass either end.
    void RotationItem(int dir);
    /// Slides every item to where it belongs.
    void ResetItemPosition();
    Pose GetItemPosAndScale(int itemIdx) const;
    void SetLRBtnActive();
    /// From now on swipes turn it too.
    void SlideFighterUpdate();

private:
    static constexpr float kSlideSeconds = 0.5f;

    int ItemCount() const { return static_cast<int>(_items.size()); }

    engine::Handle<engine::Button> _leftBtn;
    engine::Handle<engine::Button> _rightBtn;
    engine::Template _itemPrefab;
    engine::Handle<engine::Node> _itemParentObj;
    bool _isSlide = false;
    /// Hides a button that has nowhere to go.
    bool _isMinMaxBtnActive = false;
    float _centerItemScale = 1.0f;
    /// From the middle to the current item's neighbours.
    float _centerIntervalPosX = 600.0f;
    float _anotherItemScale = 0.5f;
    /// For each place that an item further out is from the middle.
    float _anotherIntervalPosX = 600.0f;
    std::vector<engine::Handle<engine::Image>> _items;

    ENGINE_FIELDS(engine::Component, _leftBtn, _rightBtn, _itemPrefab, _itemParentObj, _isSlide, _isMinMaxBtnActive,
                  _centerItemScale, _centerIntervalPosX, _anotherItemScale, _anotherIntervalPosX)
};
