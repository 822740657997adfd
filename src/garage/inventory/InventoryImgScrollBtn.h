#pragma once

#include "garage/inventory/InventoryBtnBase.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/buttons/BanBtn.h"

/// An inventory row with a picture and a count, for furniture and elements.
class InventoryImgScrollBtn : public InventoryBtnBase {
public:
    /// Only such a row can be locked, or asked whether it is.
    bool HasLockBtn = false;

    void Init() override;

    void SetObjectSprite(engine::Sprite sprite) { _objectImg->SetImageSprite(sprite); }
    void SetActiveItemCountText(bool isActive);
    void SetItemCount(int count);

    bool IsLock() const { return _banBtn->IsLock(); }
    void SetIsLock(bool isLock) { _banBtn->SetIsLock(isLock); }

private:
    engine::Handle<FixedSizeImage> _objectImg;
    engine::Handle<engine::Label> _itemCountText;
    engine::Handle<BanBtn> _banBtn;

    ENGINE_FIELDS(InventoryBtnBase, HasLockBtn)
};
