#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "screens/widgets/scenery/IFlashEffect.h"

/// One layer of a backdrop that scrolls downwards without end.
class Background : public engine::Component {
public:
    /// Units a second, or picture heights a second with `IsMaterialScroll`.
    float MoveSpeed = 0.0f;
    float DefaultMoveSpeed = 0.0f;
    /// Half the height of the loop.
    float ScrollY = 0.0f;
    /// Shifts the picture inside the layer's first image instead of moving the node.
    bool IsMaterialScroll = false;
    /// Lets `BackgroundView::SetScrollY` measure the loop.
    bool IsAutoScrollY = false;

    /// While it flashes, the layer also rushes by.
    void SetFlashSprite(bool isFlash);
    void SetSpeed(float speed) { MoveSpeed = speed; }
    void ResetSpeed() { MoveSpeed = DefaultMoveSpeed; }

private:
    static constexpr float kFlashSpeedFactor = 3.0f;

    void Awake() override;
    void Update() override;
    void ScrollPicture(float distance);
    void ScrollNode(float distance);

    std::vector<engine::Handle<IFlashEffect>> _flashEffect;
    engine::Handle<engine::Image> _bgImage;

    ENGINE_FIELDS(engine::Component, MoveSpeed, ScrollY, IsMaterialScroll, IsAutoScrollY)
};
