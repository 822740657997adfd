#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/StarText.h"

/// A slot of the combine screen, which is empty or holds one chosen item.
class CombineBtnBase : public DefaultElement {
public:
    /// With `InventoryIndex`.
    engine::Signal<int> OnClickCombineBtn;
    bool HasElement = false;
    int InventoryIndex = 0;
    int Grade = 0;

    void Init() override;
    /// Fills or empties the slot. An override shows or hides the item's picture too.
    virtual void SetActiveItem(bool isActive);

    /// The item's key in its table.
    int Index() const { return _index.Value(); }
    void SetIndex(int index) { _index.Set(index); }

    bool Interactable() const { return _combineBtn->IsInteractable(); }
    void SetInteractable(bool isInteractable) { _combineBtn->SetInteractable(isInteractable); }
    void SetStarInfo(StarInfo stars) { _starText->SetStarText(stars); }

protected:
    engine::Observable<int> _index;
    engine::Handle<engine::Button> _combineBtn;
    engine::Handle<StarText> _starText;
};
