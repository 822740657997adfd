#pragma once

/// A component that can make its picture flash.
class IFlashEffect {
public:
    virtual void SetFlash(bool isFlash) = 0;

protected:
    ~IFlashEffect() = default;
};
