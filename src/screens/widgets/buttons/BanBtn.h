#pragma once

#include "screens/views/DefaultElement.h"

/// A button that can look locked. It still takes clicks, so that its owner can say why it is.
class BanBtn : public DefaultElement {
public:
    /// Whether it has a padlock, "Image/Lock".
    bool HasIcon = true;

    void Init() override;

    bool IsLock() const { return _isLock; }
    void SetIsLock(bool isLock);

private:
    engine::Handle<engine::Image> _lockImg;
    engine::Handle<engine::Button> _defaultBtn;
    bool _isLock = false;

    ENGINE_FIELDS(DefaultElement, HasIcon)
};
