#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "screens/upgrade/UpgradeElementBase.h"
#include "screens/widgets/StarText.h"

/// A row in a list of owned things. It holds no rules: its screen fills it and hears its clicks.
class InventoryBtnBase : public UpgradeElementBase {
public:
    int Grade = 0;
    /// With `Index` and `InventoryIndex`.
    engine::Signal<int, int> OnClickInventoryBtn;
    /// The item's position in its inventory.
    int InventoryIndex = 0;

    void Init() override;

    /// The item's key in its table.
    int Index() const { return _indexRP.Value(); }
    void SetIndex(int index) { _indexRP.Set(index); }

    /// Whether it wears the badge of an item that is placed or equipped.
    bool IsBatch() const { return _isBatch; }
    void SetBatch(bool isBatch);

    bool Interactable() const { return _upgradeBtn->IsInteractable(); }
    void SetInteractable(bool isInteractable) { _upgradeBtn->SetInteractable(isInteractable); }
    void SetStarInfo(StarInfo stars) { _starText->SetStarText(stars); }
    engine::Button& UpgradeBtn() const { return *_upgradeBtn; }

protected:
    engine::Handle<engine::Image> _batchImg;
    bool _isBatch = false;
    engine::Observable<int> _indexRP;
    engine::Handle<engine::Button> _upgradeBtn;
    /// Empty in a row that shows no grade.
    engine::Handle<StarText> _starText;
};
