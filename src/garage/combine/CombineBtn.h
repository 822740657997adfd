#pragma once

#include "screens/views/DefaultElement.h"

/// The box of the combine screen. It opens and shines once the slots are filled, and only then takes a click.
class CombineBtn : public DefaultElement {
public:
    /// Always with -1.
    engine::Signal<int> OnClickCombineBtn;

    void Init() override;
    void SetReadyOpen(bool isOpend);

private:
    engine::Sprite _defaultBox;
    engine::Sprite _combineBox;
    engine::Handle<engine::Image> _shinningImg;
    engine::Handle<engine::Image> _boxImg;
    engine::Handle<engine::Button> _boxBtn;
    engine::Sequence _effectAnimation;
    engine::Handle<engine::Node> _effectObj;
    bool _isOpend = false;

    ENGINE_FIELDS(DefaultElement, _defaultBox, _combineBox)
};
