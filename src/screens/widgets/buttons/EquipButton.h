#pragma once

#include "screens/views/DefaultElement.h"

/// The button of a detail panel that offers either to equip its item or to take it off.
class EquipButton : public DefaultElement {
public:
    void Init() override;

    void SetEquipText();
    void SetEquipRemoveText();
    /// Whichever of the two suits an item in that state.
    void ShowEquipped(bool isEquipped) { isEquipped ? SetEquipRemoveText() : SetEquipText(); }

    engine::Button& Button() const { return *_equipBtn; }
    /// True while it offers to equip.
    bool IsEquip() const { return _isEquip; }

private:
    static constexpr int kRemoveText = 300;
    static constexpr int kEquipText = 301;

    engine::Handle<engine::Label> _equipText;
    engine::Handle<engine::Button> _equipBtn;
    engine::Handle<engine::Image> _equipImg;
    bool _isEquip = false;
};
