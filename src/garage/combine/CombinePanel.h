#pragma once

#include <optional>
#include <vector>

#include "garage/combine/CombineBtnBase.h"
#include "garage/inventory/InventoryBtnBase.h"
#include "garage/inventory/InventoryRows.h"

/// One tab of the combine screen: a list of owned items, and the slots into which the player picks
/// unplaced items of one grade. A subclass says what the items are.
class CombinePanel : public engine::Lifetime {
public:
    static constexpr int kItemsToCombine = 5;

    /// An item went into a slot or left one.
    engine::Signal<> OnChangeSlots;

    virtual ~CombinePanel() = default;

    /// Takes the slots and the list that are below `panel`.
    void Init(engine::Node& panel, engine::Node& list, engine::Template rowPrefab);

    /// Brings the rows in step with the inventory. What is in the slots stays there.
    void Rebuild();
    /// Empties the slots and sorts the list.
    void Reset();

    bool IsReady() const;
    /// The inventory indexes in the slots, ascending.
    std::vector<int> Picked() const;
    /// The first rows that make a combination of the highest possible grade, if there is any.
    std::vector<engine::Handle<InventoryBtnBase>> SuggestRows() const;

protected:
    struct Item {
        /// In its table.
        int index = 0;
        int grade = 0;
        bool isPlaced = false;
        StarInfo stars;
    };

    virtual int ItemCount() const = 0;
    virtual Item ItemAt(int inventoryIndex) const = 0;
    virtual bool Precedes(int first, int second) const = 0;
    /// For items whose picture does not follow their table index by itself.
    virtual void ShowPicture(InventoryBtnBase& /*row*/) const {}
    virtual void ShowPicture(CombineBtnBase& /*slot*/) const {}

private:
    static int ItemsNeeded(int grade);

    void Pick(InventoryBtnBase& row);
    void PutBack(CombineBtnBase& slot);
    std::optional<int> PickedGrade() const;
    void ShowChoices();

    engine::Handle<engine::Node> _emptyNotice;
    std::optional<InventoryRows<InventoryBtnBase>> _rows;
    std::vector<engine::Handle<CombineBtnBase>> _slots;
};
