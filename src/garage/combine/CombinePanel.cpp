/*
 * Moves items between the list and the slots, and derives the rest of the display from what the
 * slots hold. A tap on a row goes to `Pick` and a tap on a slot to `PutBack`; a change made by
 * either ends in `ShowChoices`, which works out again what can be tapped and raises
 * `OnChangeSlots`. `Init` must come first, and the subclass needs its data before `Rebuild`.
 */
#include "garage/combine/CombinePanel.h"

#include <algorithm>
#include <map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "foundation/records/AnimalData.h"

using namespace engine;

namespace {

constexpr int kTopGradeItemsToCombine = 3;
constexpr float kUnavailableAlpha = 0.4f;

template <class Widget>
void SetAvailable(Widget& widget, bool isAvailable) {
    widget.SetInteractable(isAvailable);
    widget.Node().template GetOrAdd<CanvasGroup>()->SetAlpha(isAvailable ? 1.0f : kUnavailableAlpha);
}

}  // namespace

void CombinePanel::Init(engine::Node& panel, engine::Node& list, Template rowPrefab) {
    _slots = panel.FindAllInChildren<CombineBtnBase>(Search::All);
    for (const auto& slot : _slots) {
        slot->Init();
        slot->OnClickCombineBtn.Connect(*this, [this, slot] { PutBack(*slot); });
    }
    _emptyNotice = panel.FindChild("Nothing");
    _rows.emplace(list.Get<ScrollView>()->Content(), rowPrefab);
    _rows->OnClickRow.Connect(*this, &CombinePanel::Pick);
}

int CombinePanel::ItemsNeeded(int grade) {
    return grade >= AnimalData::kTopGrade ? kTopGradeItemsToCombine : kItemsToCombine;
}

void CombinePanel::Rebuild() {
    _rows->Resize(ItemCount());
    for (int i = 0; i < _rows->Count(); ++i) {
        InventoryBtnBase& row = _rows->At(i);
        const Item item = ItemAt(i);
        row.SetIndex(item.index);
        row.Grade = item.grade;
        row.SetStarInfo(item.stars);
        ShowPicture(row);
    }
    _emptyNotice->SetActive(_rows->Count() == 0);
    ShowChoices();
}

void CombinePanel::Reset() {
    for (const auto& slot : _slots) slot->SetActiveItem(false);
    ShowChoices();
    // Must follow `ShowChoices`, since the order depends on which rows that has just made
    // tappable. With the slots empty, no picked grade narrows them.
    _rows->Sort([this](int first, int second) {
        const bool isFirstTappable = _rows->At(first).Interactable();
        return isFirstTappable != _rows->At(second).Interactable() ? isFirstTappable : Precedes(first, second);
    });
}

void CombinePanel::Pick(InventoryBtnBase& row) {
    // The first pick fixes the grade for the rest. While the slots are empty, the row's grade is
    // compared with itself and passes. `ShowChoices` marks the rows that are already in a slot as
    // batch.
    if (row.IsBatch() || PickedGrade().value_or(row.Grade) != row.Grade) return;
    // A shorter combination takes the slots in the middle.
    const int spare = (static_cast<int>(_slots.size()) - ItemsNeeded(row.Grade)) / 2;
    // With five slots, a top-grade row gives a spare of (5 - 3) / 2 = 1, so only slots 1 to 3 are
    // searched. Lower grades give 0 and search all five.
    const auto last = _slots.end() - spare;
    const auto free = std::find_if(_slots.begin() + spare, last, [](const auto& slot) { return !slot->HasElement; });
    if (free == last) return;

    CombineBtnBase& slot = **free;
    slot.SetActiveItem(true);
    slot.SetIndex(row.Index());
    slot.InventoryIndex = row.InventoryIndex;
    slot.Grade = row.Grade;
    slot.SetStarInfo(ItemAt(row.InventoryIndex).stars);
    // Needs the slot's `InventoryIndex`, from which an override looks up the picture.
    ShowPicture(slot);
    ShowChoices();
}

void CombinePanel::PutBack(CombineBtnBase& slot) {
    if (!slot.HasElement) return;
    slot.InventoryIndex = -1;
    slot.SetActiveItem(false);
    // While other items remain, the rows keep their order. Once the last one leaves, any grade is
    // open again and the list is sorted anew.
    if (PickedGrade()) {
        ShowChoices();
    } else {
        Reset();
    }
}

void CombinePanel::ShowChoices() {
    std::map<int, int> unplacedByGrade;
    for (int i = 0; i < _rows->Count(); ++i)
        if (const Item item = ItemAt(i); !item.isPlaced) ++unplacedByGrade[item.grade];

    const std::optional<int> grade = PickedGrade();
    const std::vector<int> picked = Picked();
    for (int i = 0; i < _rows->Count(); ++i) {
        const Item item = ItemAt(i);
        // Picked items still count as unplaced, so a grade with exactly enough items stays
        // combinable while the slots fill. Four items of a lower grade are too few, but three of
        // the top grade will do.
        const bool isCombinable = !item.isPlaced && unplacedByGrade[item.grade] >= ItemsNeeded(item.grade);
        SetAvailable(_rows->At(i), isCombinable && grade.value_or(item.grade) == item.grade);
        // The binary search relies on `Picked` returning its indexes in ascending order.
        _rows->At(i).SetBatch(std::ranges::binary_search(picked, i));
    }

    // With no grade picked this is false, so emptying the slots also brings the two outer ones
    // back to full strength.
    const bool isShort = grade && ItemsNeeded(*grade) < kItemsToCombine;
    SetAvailable(*_slots.front(), !isShort);
    SetAvailable(*_slots.back(), !isShort);
    OnChangeSlots.Raise();
}

std::optional<int> CombinePanel::PickedGrade() const {
    for (const auto& slot : _slots)
        if (slot->HasElement) return slot->Grade;
    return std::nullopt;
}

std::vector<int> CombinePanel::Picked() const {
    std::vector<int> picked;
    for (const auto& slot : _slots)
        if (slot->HasElement) picked.push_back(slot->InventoryIndex);
    std::ranges::sort(picked);
    return picked;
}

bool CombinePanel::IsReady() const {
    const std::optional<int> grade = PickedGrade();
    // `Pick` lets in one grade at a time, so comparing the count is enough.
    return grade && std::ssize(Picked()) == ItemsNeeded(*grade);
}

std::vector<Handle<InventoryBtnBase>> CombinePanel::SuggestRows() const {
    // The list is sorted with the tappable rows first, and those by falling grade.
    const auto& rows = _rows->InDisplayOrder();
    // A tappable front row means that its grade has enough unplaced items, so the range below
    // stays within the list.
    if (rows.empty() || !rows.front()->Interactable()) return {};
    return {rows.begin(), rows.begin() + ItemsNeeded(rows.front()->Grade)};
}
