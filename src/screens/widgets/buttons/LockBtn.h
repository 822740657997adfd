#pragma once

#include "screens/views/DefaultElement.h"

/// A menu icon that can be shown dimmed, under a padlock.
class LockBtn : public DefaultElement {
public:
    void Init() override;

    bool IsLock() const { return _isLock; }
    void SetIsLock(bool isLock);

private:
    static constexpr float kLockedAlpha = 180.0f / 255.0f;

    engine::Handle<engine::Image> _lockImg;
    engine::Handle<engine::Image> _defaultIcon;
    bool _isLock = false;
};
