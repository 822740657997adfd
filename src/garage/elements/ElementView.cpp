/*
 * Shows the owned elements as rows and the current ship's equipped ones in glass tubes, and lets
 * the player move them between the two. Rows follow the shared inventory by position, while tubes
 * are filled and emptied mainly by slot announcements through `SetEquipElement`. Equipping takes
 * two presses: the panel's button remembers the element and shows arrows, then a tube press raises
 * the change. Elements are remembered by index in between, because positions can shift during the
 * choice.
 */
#include "garage/elements/ElementView.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/text/TextManager.h"
#include "garage/elements/ElementSelectView.h"
#include "screens/widgets/buttons/EquipButton.h"

namespace {

constexpr int kNone = ElementInventoryData::kNone;
constexpr int kNoElementsText = 1500;
constexpr int kMiddleSlotCount = 2;
constexpr int kElementOrder = 7;
constexpr float kArrowDip = 10.0f;
constexpr float kArrowSeconds = 0.5f;

}  // namespace

engine::Task<> ElementView::Init() {
    co_await DefaultUiView::Init();
    _elementScrollRect = GetObject("Object/ElementScrollView")->Get<engine::ScrollView>();
    _notFoundElementText = GetText("Text/NotFoundElement");
    _notFoundElementText->SetText(TextManager::GetInstance()->GetLocalizeText(kNoElementsText));

    _elementSelectView = GetObject("Object/ElementSelectView")->Get<ElementSelectView>();
    _elementSelectView->OnClickBackBtn.Connect(*this, &ElementView::HideElementSelectView);
    _elementSelectView->OnClickEquipBtn.Connect(*this, &ElementView::SelectEquipOrRemoveEquip);
    InitArrowObject();
    InitElementGlassButton();

    // Rows and tubes take their prefabs and sprites from these loaders, so `Init` has to finish
    // before an inventory or an equipped element is shown.
    co_await _elementAssetLoader.LoadAssetsGameObject("Element");
    co_await _elementSpritesLoader.LoadAssets("ElementSprite");
    co_await _prefabLoader.LoadAssetsGameObject("Prefab");
}

void ElementView::InitArrowObject() {
    for (int slot = 0; slot < ElementInventoryData::kSlotCount; ++slot) {
        engine::Node& arrow = *GetObject(fmt::format("Object/Arrow{}", slot));
        const float rest = arrow.AnchoredPosition().y;
        // One loop dips 10 units below the resting height and returns, half a second each way. It
        // is built once for each slot and stays paused until a choice restarts it.
        const engine::Sequence bob = engine::Sequence(*this)
                                         .Append(engine::tween::AnchorMoveY(arrow, rest - kArrowDip, kArrowSeconds))
                                         .Append(engine::tween::AnchorMoveY(arrow, rest, kArrowSeconds));
        bob.SetLoops(engine::Tween::kForever).Keep().Pause();
        _arrowImgObj.emplace_back(arrow);
        _arrowAnimations.push_back(bob);
    }
}

void ElementView::InitElementGlassButton() {
    // The order in which the tubes are found gives their slot numbers. With fewer than four, `at`
    // throws.
    _elementGlassTubes = GetObject("Object/ElementEquip")->FindAllInChildren<ElementGlassTube>(engine::Search::All);
    for (int slot = 0; slot < ElementInventoryData::kSlotCount; ++slot) {
        ElementGlassTube& tube = *_elementGlassTubes.at(slot);
        tube.GlassTubeIndex = slot;
        tube.Node().FindInChildren<engine::Button>()->OnClick.Connect(*this,
                                                                      [this, slot] { ClickElementGlassBtn(slot); });
    }
}

void ElementView::OnDisable() {
    DefaultUiView::OnDisable();
    DisableArrow();
    // The panel is unset until `Init` has reached it, and the view may be disabled before that.
    if (_elementSelectView) HideElementSelectView();
}

void ElementView::InitElementBtn(const ElementTable& table, ElementInventoryData& inventory) {
    // Only the addresses are kept, so table and inventory must outlive their use here.
    _elementDatas = &table;
    _elementInventoryData = &inventory;
    _elementSelectView->InventoryData = &inventory;
    UpdateElementInventory();
}

void ElementView::UpdateElementInventory() {
    if (!_elementInventoryData) return;
    const ElementInventoryData& inventory = *_elementInventoryData;
    // A row goes with its own element, so that the others keep their alarm dots.
    std::erase_if(_inventoryBtns, [&inventory](const engine::Handle<Row>& row) {
        if (inventory.FindElementIndex(row->Index()) != kNone) return false;
        row->DisableAlarm();
        row->Node().Destroy();
        return true;
    });
    while (std::ssize(_inventoryBtns) < inventory.Count()) _inventoryBtns.push_back(CreateRow());

    for (int position = 0; position < inventory.Count(); ++position) {
        // Entries are appended at the end and keep their order on removal, so the remaining rows
        // line up again: with rows for 5, 7 and 9, losing 7 leaves 5 and 9 at positions 0 and 1.
        // Index, sprite and count are set anew all the same.
        Row& row = *_inventoryBtns[position];
        row.InventoryIndex = position;
        row.SetIndex(inventory.ElementIndex[position]);
        row.SetObjectSprite(_elementSpritesLoader.GetAsset(std::to_string(row.Index())));
        row.SetItemCount(inventory.ElementCount[position]);
        UpdateBadge(position);
    }
    _notFoundElementText->Node().SetActive(_inventoryBtns.empty());
    UpdateEquipButton();
}

engine::Handle<ElementView::Row> ElementView::CreateRow() {
    auto row = _prefabLoader.GetAsset("InventoryElementScrollBtn").Instantiate<Row>(&_elementScrollRect->Content());
    row->Init();
    row->OnClickInventoryBtn.Connect(*this, &ElementView::ShowElementSelectView);
    return row;
}

void ElementView::UpdateBadge(int position) {
    // A load announces its elements before the rows have been made for them.
    if (position >= 0 && position < std::ssize(_inventoryBtns))
        _inventoryBtns[position]->SetBatch(_elementInventoryData->IsEquipped(position));
}

void ElementView::ShowNewElementAlram(int position) {
    // The row must exist already, so `UpdateElementInventory` has to run first; otherwise `at`
    // throws.
    Row& row = *_inventoryBtns.at(position);
    row.EnableAlarm();
    OnAddAlarm.Raise(row.Node());
}

void ElementView::UpdateAirplane(const SpaceshipData& ship) {
    const auto type = static_cast<AirplaneType>(ship.index);
    if (type == AirplaneType::Middle) _slotCount = kMiddleSlotCount;
    if (type == AirplaneType::Big) _slotCount = ElementInventoryData::kSlotCount;
    for (const auto& tube : _elementGlassTubes) {
        // Empties the tubes of the previous ship. The new ship's elements must be announced after
        // this call, or they would be wiped or measured against the old slot count.
        tube->DestroyElement();
        tube->Node().SetActive(tube->GlassTubeIndex < _slotCount);
    }
}

void ElementView::SetEquipElement(int slot, int position, const ElementData* data) {
    // Comes before the slot check, because an element in a slot that this ship lacks still needs
    // its badge.
    UpdateBadge(position);
    if (slot < 0 || slot >= _slotCount) return;
    ElementGlassTube& tube = *_elementGlassTubes.at(slot);
    if (!data) return tube.DestroyElement();
    // Both pointers lead into the element table, so equal addresses mean the same element. A
    // repeated announcement then neither rebuilds it nor replays its animation.
    if (tube.Element && tube.Element->Data == data) return;

    const auto element = tube.InstantiateElement(_elementAssetLoader.GetAsset(std::to_string(data->index)), data);
    element->Node().Get<engine::SpriteRenderer>()->SetSorting(engine::SortingLayer::Ui, kElementOrder);
    tube.PlayElementAnimation();
}

void ElementView::ShowElementSelectView(int index, int position) {
    _elementSelectView->SetImageSprite(_elementSpritesLoader.GetAsset(std::to_string(index)));
    // Has to precede `UpdateEquipButton`, which looks up the position of the element that the
    // panel holds.
    _elementSelectView->SetElementData(_elementDatas->At(index), position);
    UpdateEquipButton();
    _elementSelectView->Node().SetActive(true);
    _inventoryBtns.at(position)->DisableAlarm();
}

void ElementView::HideElementSelectView() {
    _elementSelectView->Node().SetActive(false);
}

void ElementView::UpdateEquipButton() {
    // Refreshes the position before it is used. Once the element has run out, the button keeps its
    // last look.
    _elementSelectView->FollowInventory();
    if (const int position = _elementSelectView->InventoryIndex(); position != kNone)
        _elementSelectView->EquipBtn().ShowEquipped(_elementInventoryData->IsEquipped(position));
}

void ElementView::SelectEquipOrRemoveEquip() {
    const int index = _elementSelectView->Data().index;
    const int position = _elementInventoryData->FindElementIndex(index);
    if (position == kNone) return;
    if (!_elementInventoryData->IsEquipped(position)) {
        // Nothing changes yet; the choice is completed by `ClickElementGlassBtn`.
        _waitingElement = index;
        return CheckActiveGlassTubeArrow();
    }

    // `kNone` when the element sits on another ship, since the tubes show the current one only.
    // The manager announces no slot for -1, so the inventory, badge and button are brought up to
    // date here.
    const int slot = FindSlot(index);
    if (slot != kNone) _elementGlassTubes[slot]->DestroyElement();
    _elementInventoryData->Unequip(position);
    OnChangeEquipElement.Raise(slot, position, false);
    UpdateBadge(position);
    UpdateEquipButton();
}

void ElementView::ClickElementGlassBtn(int slot) {
    DisableArrow();
    // Any tube press ends the choice, even one that is then refused. A press with no element
    // waiting, or with one that has run out meanwhile, does nothing more.
    const std::optional<int> waiting = std::exchange(_waitingElement, std::nullopt);
    const int position = waiting ? _elementInventoryData->FindElementIndex(*waiting) : kNone;
    if (position == kNone) return;

    if (const auto held = _elementGlassTubes[slot]->Element) {
        // While an open tube is free, a filled one refuses the element.
        if (!_isChangeElement) return;
        // The old element leaves before the new one enters, as the manager requires. With 3 and 5
        // in slots 0 and 1 and 8 waiting, pressing slot 1 first takes out 5, then puts in 8.
        // Unequipping moves no entries, so `position` still holds.
        OnChangeEquipElement.Raise(slot, _elementInventoryData->FindElementIndex(held->Data->index), false);
    }
    OnChangeEquipElement.Raise(slot, position, true);
    UpdateEquipButton();
}

int ElementView::FindSlot(int index) const {
    for (const auto& tube : _elementGlassTubes)
        if (tube->Element && tube->Element->Data->index == index) return tube->GlassTubeIndex;
    return kNone;
}

void ElementView::CheckActiveGlassTubeArrow() {
    DisableArrow();
    const auto isTaken = [](const auto& tube) { return static_cast<bool>(tube->Element); };
    // Counts the open tubes only; the closed ones are empty and would hide that the ship is full.
    _isChangeElement = std::all_of(_elementGlassTubes.begin(), _elementGlassTubes.begin() + _slotCount, isTaken);
    for (int slot = 0; slot < _slotCount; ++slot) {
        // With two open slots and slot 0 filled, only slot 1 gets an arrow. With both filled, both
        // get one, and the pressed tube's element is replaced.
        if (!_isChangeElement && isTaken(_elementGlassTubes[slot])) continue;
        _arrowImgObj[slot]->SetActive(true);
        _arrowAnimations[slot].Restart();
    }
}

void ElementView::DisableArrow() {
    for (const auto& arrow : _arrowImgObj) arrow->SetActive(false);
    for (const engine::Sequence& bob : _arrowAnimations) bob.Complete();
}
