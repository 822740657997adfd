#pragma once

#include "screens/views/DefaultElement.h"
#include "screens/widgets/StarText.h"

/// A slot of the combine screen, which holds one chosen item or nothing.
class CombineBtnBase : public DefaultElement {
public:
    /// Every click, with the slot's `InventoryIndex`.
    engine::Signal<int> OnClickCombineBtn;

    bool HasElement = false;
    int InventoryIndex = -1;
    int Grade = 0;

    void Init() override;
    /// Fills or empties the slot. An override also shows or hides its picture.
    virtual void SetActiveItem(bool isActive);

    /// The item's index in its table.
    int Index() const { return _index.Value(); }
    void SetIndex(int index) { _index.Set(index); }
    bool Interactable() const { return _combineBtn->IsInteractable(); }
    void SetInteractable(bool interactable) { _combineBtn->SetInteractable(interactable); }
    void SetStarInfo(StarInfo stars) { _starText->SetStarText(stars); }

protected:
    engine::Observable<int> _index;

private:
    engine::Handle<engine::Button> _combineBtn;
    engine::Handle<StarText> _starText;
};
