/*
 * Fills a scrolling list with one row per inventory position and lets the player place, remove or
 * level up the piece chosen in it. A click on an unlocked row opens the select panel, whose
 * buttons change the shared inventory record and then raise signals. The rows are held twice, by
 * inventory position for lookups and sorted for display. Init has to finish before the table and
 * then the inventory are set. Locks depend on both the inventory and the current ship, so a change
 * of either goes through ChangeInventory.
 */
#include "garage/furniture/InteriorView.h"

#include <algorithm>

#include "battle/camera/CameraTextureRaycastHelper.h"
#include "engine/ui/Label.h"
#include "foundation/records/QuestType.h"
#include "foundation/text/TextManager.h"
#include "garage/furniture/HomeObject.h"
#include "garage/furniture/HomeObjectSorting.h"
#include "garage/furniture/InteriorSelectView.h"
#include "garage/furniture/InteriorThemeView.h"
#include "screens/widgets/buttons/EquipButton.h"
#include "screens/widgets/guidance/FingerElement.h"

namespace {

// Key of the localized word in front of the count, as in "word : 3/5".
constexpr int kCountText = 1700;

// The middle ship gets the first size, and ships above it the second.
constexpr engine::Vec2 kMiddleWindow{674.0f, 984.0f};
constexpr engine::Vec2 kBigWindow{674.0f, 1100.0f};
constexpr float kPanelX = 157.0f;

}  // namespace

engine::Task<> InteriorView::Init() {
    co_await DefaultUiView::Init();
    _homeObjScrollRect = GetObject("Object/HomeObjectScrollView")->Get<engine::ScrollView>();
    _furnitureCameraTexture = GetObject("Object/FurnitureCameraTexture")->Get<engine::RawImage>();
    _bgRect = GetImage("Image/Bg")->Node();
    _homeObjectCount = GetText("Text/HomeObjectCount");
    _themeView = Node().FindInChildren<InteriorThemeView>();
    // The number in each name is the ship index that FitToShip matches, so the frames have to be
    // collected in this order.
    for (int i = 0; i < kAirplaneTypeCount; ++i) _frameObjList.push_back(GetObject(fmt::format("Object/Frame{}", i)));
    Node().Get<CameraTextureRaycastHelper>()->Init();

    _interiorSelectView = GetObject("Object/HomeObjectSelectView")->Get<InteriorSelectView>();
    _interiorSelectView->OnClickBackBtn.Connect(*this, &InteriorView::ReturnHomeObjectView);
    _interiorSelectView->OnClickEquipBtn.Connect(*this, &InteriorView::BatchOrRemove);
    _interiorSelectView->OnClickUpgradeBtn.Connect(*this, &InteriorView::UpgradeHomeObject);

    AddressableAssetObjectLoader<Row> prefabs;
    co_await prefabs.LoadAssetsGameObject("Prefab");
    co_await _homeObjSprites.LoadAssets(HomeObject::kSpriteLabel);
    co_await _renderTextures.LoadAssets("RenderTexture");
    // The prefab needs HasLockBtn set: FillRow and the sort use the row's lock, which the row's
    // Init looks up only then.
    _homeObjScrollBtnPool.emplace(_homeObjScrollRect->Content(), prefabs.GetAsset("InventoryImgScrollBtn"));
    // Connected before the first Rent, so that new rows are initialized and wired before FillRow
    // touches them.
    _homeObjScrollBtnPool->OnCreateInstance.Connect(*this, [this](Row& row) {
        row.Init();
        row.SetActiveItemCountText(false);
        row.OnClickInventoryBtn.Connect(*this, &InteriorView::ShowHomeObjectUpgradePopup);
    });

    _finger = Node().FindInChildren<FingerElement>(engine::Search::All);
    _finger->Init();
}

void InteriorView::OnDisable() {
    DefaultUiView::OnDisable();
    // Init sets the finger last, so an empty handle means that the panel and the finger are not
    // ready to be reset.
    if (_finger) ReturnHomeObjectView();
}

void InteriorView::SetHomeObjectData(const HomeObjectTable& table) {
    _homeObjDatas = &table;
    _themeView->SetHomeObjectData(table);
}

// The panel is closed first because its position refers to the former inventory.
void InteriorView::SetHomeObjectInventory(HomeObjectInventoryData& inventory) {
    _homeObjectInventoryData = &inventory;
    _themeView->SetHomeObjectInventory(inventory);
    ReturnHomeObjectView();
    ChangeInventory();
}

void InteriorView::SetHomeObjectCount(int count) {
    _homeObjectCnt = count;
    _homeObjectCount->SetText(fmt::format("{} : {}/{}", TextManager::GetInstance()->GetLocalizeText(kCountText), count,
                                          _curAirplaneData.ship_objCount));
}

void InteriorView::UpdateAirplane(const SpaceshipData& ship, engine::RenderTexture picture) {
    const bool isSmall = static_cast<AirplaneType>(ship.index) == AirplaneType::Small;
    // The small ship shows a texture loaded by this screen, and `picture` goes unused for it.
    _furnitureCameraTexture->SetTexture(isSmall ? _renderTextures.GetAsset("HomeObjectCam0") : picture);
    FitToShip(ship.index);
    // This has to come before the two calls below, which read the ship's limit, grade and index
    // from it.
    _curAirplaneData = ship;
    // The limit is new even when the count is not.
    SetHomeObjectCount(_homeObjectCnt);
    ChangeInventory();
}

// The small ship leaves the window size as it is. An index outside the known types still shows
// exactly one frame: -1 shows the first, and one too high shows the last.
void InteriorView::FitToShip(int shipIndex) {
    const auto type = static_cast<AirplaneType>(shipIndex);
    if (type != AirplaneType::Small) _bgRect->SetSize(type == AirplaneType::Middle ? kMiddleWindow : kBigWindow);

    const int shown = std::clamp(shipIndex, 0, kAirplaneTypeCount - 1);
    for (int i = 0; i < kAirplaneTypeCount; ++i) _frameObjList[i]->SetActive(i == shown);
}

void InteriorView::ChangeInventory() {
    // UpdateAirplane may call this before the table and the inventory have been set.
    if (!_homeObjectInventoryData || !_homeObjDatas) return;
    const int count = _homeObjectInventoryData->Count();
    // Surplus rows leave from the end, so the others keep their positions. The badge goes out
    // first, or the row would still wear it when rented for another entry.
    for (; std::ssize(_homeObjectScrollBtns) > count; _homeObjectScrollBtns.pop_back()) {
        _homeObjectScrollBtns.back()->DisableAlarm();
        _homeObjScrollBtnPool->Return(*_homeObjectScrollBtns.back());
    }
    while (std::ssize(_homeObjectScrollBtns) < count) CreateHomeObjectScrollBtn();

    // All rows are filled before the sort, which reads their lock and placed state rather than the
    // record's.
    for (int position = 0; position < count; ++position) FillRow(position);
    SortingScrollButton();
    _themeView->UpdateInventoryCount();
    GetObject("Object/NoFurniture")->SetActive(count == 0);

    // Combining may have taken the panel's entry away.
    const int shown = _interiorSelectView->InventoryIndex();
    // The range test comes first and keeps DataAt from being asked for a position past the end, as
    // when the list is empty.
    if (shown >= count || DataAt(shown).index != _interiorSelectView->Data().index)
        _interiorSelectView->Node().SetActive(false);
}

// Needs the pool that Init creates; without it, `value` throws.
void InteriorView::CreateHomeObjectScrollBtn() {
    _homeObjectScrollBtns.push_back(_homeObjScrollBtnPool.value().Rent());
}

void InteriorView::FillRow(int position) {
    const HomeObjectData& data = DataAt(position);
    Row& row = *_homeObjectScrollBtns[position];
    row.SetIndex(data.index);
    // A click hands this position back to ShowHomeObjectUpgradePopup, and the sort uses it to find
    // the row's data.
    row.InventoryIndex = position;
    row.SetObjectSprite(_homeObjSprites.GetAsset(data.name));
    row.SetStarInfo(data.GetStarInfo());
    row.SetBatch(_homeObjectInventoryData->IsBatch[position]);
    row.SetIsLock(IsLocked(position));
}

// A piece is locked if it stands in another ship, needs a higher grade than this ship has, or does
// not fit this ship's type. With ship 0 on screen, a piece placed in ship 2 is locked, while one
// in ship 0 passes that first test. A negative ship counts as not placed.
bool InteriorView::IsLocked(int position) const {
    const HomeObjectData& data = DataAt(position);
    const int ship = _homeObjectInventoryData->BatchAirplane[position];
    return (ship >= 0 && ship != _curAirplaneData.index) || data.objGrade > _curAirplaneData.shipGrade ||
           !data.IsBatch(static_cast<AirplaneType>(_curAirplaneData.index));
}

void InteriorView::SortingScrollButton() {
    // The sort works on a copy because `_homeObjectScrollBtns` is indexed by inventory position
    // and must keep that order.
    _homeObjectList = _homeObjectScrollBtns;
    std::ranges::stable_sort(_homeObjectList, {}, [this](const engine::Handle<Row>& row) {
        const int position = row->InventoryIndex;
        // False sorts before true, so unlocked rows come first, and the sorting key decides within
        // each group.
        return std::pair(row->IsLock(), HomeObjectSorting::Key(DataAt(position), position, row->IsBatch()));
    });
    for (int place = 0; const auto& row : _homeObjectList) row->Node().SetSiblingIndex(place++);
}

// `index` is the key in the table and `position` the place in the inventory. A locked row only
// raises the notice and leaves the panel as it was.
void InteriorView::ShowHomeObjectUpgradePopup(int index, int position) {
    Row& row = *_homeObjectScrollBtns.at(position);
    if (row.IsLock()) return OnShowCommonView.Raise(CommonViewType::CantEquip);

    _interiorSelectView->SetImageSprite(_homeObjSprites.GetAsset(_homeObjDatas->At(index).name));
    FillPanel(position);
    // Measured on the screen, which follows the camera when the player pans.
    const bool isOnTheLeft = Node().ToLocal(row.Node().Position()).x < 0.0f;
    // The panel opens on the side away from the row: a row at x = -200 puts it at 157, one at 200
    // puts it at -157.
    _interiorSelectView->SetAnchoredPos({isOnTheLeft ? kPanelX : -kPanelX, 0.0f});
    _interiorSelectView->Node().SetActive(true);
    row.DisableAlarm();

    // Read before ClearHighlight, which forgets the guided position. If the player followed the
    // finger to this row, it moves on to the equip button.
    const bool isGuided = _guidedPosition == position;
    ClearHighlight();
    if (isGuided) _finger->PointAt(_interiorSelectView->EquipBtn().Node());
}

void InteriorView::FillPanel(int position) {
    const HomeObjectInventoryData& inventory = *_homeObjectInventoryData;
    _interiorSelectView->EquipBtn().ShowEquipped(inventory.IsBatch[position]);
    _interiorSelectView->SetData(DataAt(position), position, inventory.AbilityType[position],
                                 inventory.AbilityValue[position], inventory.Level[position]);
}

void InteriorView::ReturnHomeObjectView() {
    _interiorSelectView->Node().SetActive(false);
    ClearHighlight();
}

// Toggles the panel's piece between placed and not placed. The count is not changed here; it comes
// in through SetHomeObjectCount.
void InteriorView::BatchOrRemove() {
    ClearHighlight();
    const int position = _interiorSelectView->InventoryIndex();
    const bool isPlacing = !_homeObjectInventoryData->IsBatch.at(position);
    // In a full ship, say 5 of 5, a piece may be placed only if another of its type already stands
    // there. Removing is not limited.
    if (isPlacing && _homeObjectCnt >= _curAirplaneData.ship_objCount && !HasSameType(position)) return;

    // The record is written before the signal, so listeners read the new state.
    _homeObjectInventoryData->Place(position, isPlacing ? _curAirplaneData.index : HomeObjectInventoryData::kNoShip);
    _interiorSelectView->EquipBtn().ShowEquipped(isPlacing);
    OnChangeBatch.Raise(position, isPlacing);
    _homeObjectScrollBtns[position]->SetBatch(isPlacing);
    // The sort key includes the placed state, so the row may have to move.
    SortingScrollButton();
}

bool InteriorView::HasSameType(int position) const {
    for (int other = 0; other < _homeObjectInventoryData->Count(); ++other)
        if (other != position && _homeObjectInventoryData->StandsOn(other, _curAirplaneData.index) &&
            DataAt(other).type == DataAt(position).type)
            return true;
    return false;
}

void InteriorView::UpgradeHomeObject() {
    const int position = _interiorSelectView->InventoryIndex();
    ++_homeObjectInventoryData->Level.at(position);
    // Reads the level back from the record, so it has to follow the increment.
    FillPanel(position);
    OnLevelUp.Raise();
}

void InteriorView::Highlight(int questType) {
    if (questType != QuestType::kPlaceFurniture) return;
    const auto showings = Node().OnActiveChanged.Events().Where([](bool isShown) { return isShown; });
    // One member holds both waits in turn, first for the screen to be shown and then for the next
    // frame.
    _pendingHighlight = showings.First().Connect(*this, [this] {
        // The rows have their places once the list has been laid out.
        _pendingHighlight = engine::NextFrame(*this, [this] { PointAtSpareRow(); });
    });
}

// Ends guidance that is already showing. A highlight that still waits for the screen to be shown
// stays pending.
void InteriorView::ClearHighlight() {
    _guidedPosition.reset();
    _finger->Clear();
}

void InteriorView::PointAtSpareRow() {
    // The list may be empty, and `front` below needs at least one row.
    if (!IsLive() || _homeObjectList.empty()) return;
    // Searching in display order finds an unlocked spare piece before a locked one.
    const auto spare = std::ranges::find_if(_homeObjectList, [](const auto& row) { return !row->IsBatch(); });
    const bool hasSpare = spare != _homeObjectList.end();
    const Row& row = hasSpare ? **spare : *_homeObjectList.front();
    _guidedPosition = hasSpare ? row.InventoryIndex : 0;
    _homeObjScrollRect->Reveal(row.Node());
    _finger->PointAt(row.Node());
}

// A new entry needs ChangeInventory first, because `at` throws for a position without a row.
void InteriorView::EnableInteriorAlram(int position) {
    Row& row = *_homeObjectScrollBtns.at(position);
    row.EnableAlarm();
    OnAddAlarm.Raise(row.Node());
}

// Goes from position to table key to record: if position 2 holds key 14, the result is the table's
// entry 14.
const HomeObjectData& InteriorView::DataAt(int position) const {
    return _homeObjDatas->At(_homeObjectInventoryData->HomeObjectIndex.at(position));
}
