/*
 * Moves one layer down each frame, by shifting its texture offset or by moving the node and
 * wrapping it round. Flash calls set the speed from the one saved at wake-up, so a speed given
 * through SetSpeed lasts only until the next of them.
 */
#include "screens/widgets/scenery/Background.h"

#include <cmath>

void Background::Awake() {
    _flashEffect = Node().FindAllInChildren<IFlashEffect>();
    DefaultMoveSpeed = MoveSpeed;
    if (IsMaterialScroll) _bgImage = Node().FindInChildren<engine::Image>();
}

void Background::SetFlashSprite(bool isFlash) {
    for (const auto& effect : _flashEffect) effect->SetFlash(isFlash);
    MoveSpeed = isFlash ? DefaultMoveSpeed * kFlashSpeedFactor : DefaultMoveSpeed;
}

void Background::Update() {
    float distance = MoveSpeed * engine::Time::Delta();
    if (IsMaterialScroll) {
        ScrollPicture(distance);
    } else {
        ScrollNode(distance);
    }
}

void Background::ScrollPicture(float distance) {
    engine::Vec2 offset = _bgImage->TextureOffset();
    // Whole turns are dropped, or after some hours a frame's step would be lost in rounding.
    _bgImage->SetTextureOffset({offset.x, std::fmod(offset.y + distance, 1.0f)});
}

void Background::ScrollNode(float distance) {
    engine::Vec2 position = Node().Position();
    // `BackgroundView::SetScrollY` can store a negative distance, and only its size matters here.
    float halfLoop = std::abs(ScrollY);
    position.y -= distance;
    // With a half loop of 10, a layer at -10.2 goes to 9.8. Adding the whole loop instead of
    // setting a fixed position keeps the overshoot, and with it the spacing between layers.
    if (position.y < -halfLoop) position.y += 2.0f * halfLoop;
    Node().SetPosition(position);
}
