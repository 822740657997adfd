/*
 * Runs the crew screen: the list of owned animals, the seats of the current ship, the bubble under
 * a tapped row and the detail panel. A tap on a row opens the bubble; its equip button, or the
 * panel's, either unseats the animal or starts a seat choice that the next tap on a seat ends.
 * EquipAnimal announces each change of seat through OnEquipAnimal and then redraws from the shared
 * inventory, so the listener must have updated BatchIndex by the time the signal returns. Levels
 * are the exception, as UpgradeAnimal writes them itself. Highlight guides the player through the
 * same path with a finger.
 */
#include "garage/crew/AnimalView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/QuestType.h"
#include "garage/crew/AnimalSorting.h"
#include "screens/widgets/CanvasUnits.h"

using namespace engine;

namespace {

constexpr int kTitleText = 1600;
constexpr int kCombinationText = 1601;
constexpr int kApplyBuffText = 1602;

constexpr int kSeatsInOneRow = 4;
const Vec2 kOneRowWindow{674.0f, 860.0f};
const Vec2 kTwoRowWindow{674.0f, 1030.0f};

/// A tapped row below this height of the world is scrolled up, to make room for its bubble.
constexpr float kLowestRowHeight = -400.0f;
constexpr float kScrollPerWorldUnit = 0.5f;

}  // namespace

Task<> AnimalView::Init() {
    co_await DefaultUiView::Init();
    _animalScrollRect = GetObject("Object/AnimalScrollView")->Get<ScrollView>();
    _animalListMultiUi = GetObject("Object/AnimalList")->Get<MultiUi>();
    _animalListMultiUi->Init();
    _bgImage = GetImage("Image/Background");
    _animalListDisableImg = GetImage("Image/AnimalListDisable");
    InitSelectView();
    InitSeats();

    Localize("Text/Title", kTitleText);
    Localize("Text/CombinationBuff", kCombinationText);
    Localize("Text/ApplyBuff", kApplyBuffText);
    for (const char* path : {"Button/Combination", "Button/ApplyBuff"})
        GetButton(path)->OnClick.Connect(*this, [this] { OnShowCommonView.Raise(CommonViewType::UpdateContent); });

    AddressableAssetObjectLoader<AnimalUpgradeElement> loader;
    co_await loader.LoadAssetsGameObject("Animal");
    _rows.emplace(_animalScrollRect->Content(), loader.GetAsset("AnimalUpgradeElement"));
    _rows->OnClickRow.Connect(*this, &AnimalView::ShowAnimalExpandView);

    InitExpandView();
    // Stays after the setup of the views above, because OnDisable takes a missing finger as the
    // sign that they are not ready.
    _finger = Node().FindInChildren<FingerElement>();
    _finger->Init();
}

void AnimalView::InitSelectView() {
    _animalSelectView = GetObject("Object/AnimalSelect")->Get<AnimalSelectView>();
    _animalSelectView->OnClickBackBtn.Connect(*this, &AnimalView::ReturnAnimalView);
    _animalSelectView->OnClickUpgradeBtn.Connect(*this, &AnimalView::UpgradeAnimal);
    _animalSelectView->OnClickEquipBtn.Connect(*this, [this] {
        _animalSelectView->Node().SetActive(false);
        // Tells ClickAnimalEquipButton to read the chosen animal from the panel and not from the
        // bubble. Hiding the panel does not clear its InventoryIndex.
        _isSelectExpandView = false;
        SelectEquipOrRemoveEquip(_animalSelectView->InventoryIndex);
    });
}

void AnimalView::InitSeats() {
    _animalEquips = GetObject("Object/AnimalEquip")->FindAllInChildren<AnimalEquipElement>(Search::All);
    for (int i = 0; i < std::ssize(_animalEquips); ++i) {
        // A seat's number is its position among the nodes found, so their order in the scene
        // decides which is the captain's, and `_animalEquips` can be looked up by EquipIndex.
        _animalEquips[i]->Init(i);
        _animalEquips[i]->OnClickAnimalEquipBtn.Connect(*this, &AnimalView::ClickAnimalEquipButton);
    }
}

void AnimalView::InitExpandView() {
    _animalExpandView = Node().FindInChildren<AnimalExpandView>(Search::All);
    _animalExpandView->Init();
    _animalExpandView->OnClickUpgradeBtn.Connect(*this, &AnimalView::ShowAnimalSelectView);
    _animalExpandView->EquipBtn().Button().OnClick.Connect(*this, [this] {
        _isSelectExpandView = true;
        SelectEquipOrRemoveEquip(_animalExpandView->InventoryIndex());
    });
    EachFrame([this] {
        // The press decides and the release acts, so dragging off a row before letting go does not
        // close the bubble.
        if (Input::PointerPressed()) _keepsExpandView = IsPointerOnRowOrBubble();
        if (Input::PointerReleased() && !_keepsExpandView) HideAnimalExpandView();
    });
}

void AnimalView::OnDisable() {
    DefaultUiView::OnDisable();
    // A view can be hidden before it has been set up.
    if (!_finger) return;
    EndSeatChoice();
    ReturnAnimalView();
    HideAnimalExpandView();
    ClearHighlight();
}

// The list and the seats

const AnimalData& AnimalView::Kind(int inventoryIndex) const {
    return _animalDatas->At(_animalInventoryData->Indexs.at(inventoryIndex));
}

// Removes the old rows one by one, from the last, before the swap. RemoveAnimalRow also drops
// their alarms and any choice or panel that names an old index.
void AnimalView::SetAnimalInventory(std::shared_ptr<AnimalInventoryData> inventory) {
    while (_rows->Count() > 0) RemoveAnimalRow(_rows->Count() - 1);
    _animalInventoryData = std::move(inventory);
    UpdateAnimalInventory();
}

void AnimalView::UpdateAnimalInventory() {
    _rows->Resize(_animalInventoryData->Count());
    for (int i = 0; i < _rows->Count(); ++i) {
        // `At` goes by inventory index, even after ShowRows has sorted the list; InDisplayOrder
        // gives the order on screen.
        _rows->At(i).SetIndex(Kind(i).index);
        _rows->At(i).SetStarInfo(Kind(i).GetStarInfo());
    }
    GetObject("Object/NoAnimals")->SetActive(_rows->Count() == 0);
    ShowRows();
    ShowSeats();
}

void AnimalView::RemoveAnimalRow(int inventoryIndex) {
    // These three hold inventory indexes, which are about to name other animals.
    EndSeatChoice();
    ReturnAnimalView();
    HideAnimalExpandView();
    _rows->At(inventoryIndex).DisableAlarm();
    _rows->Remove(inventoryIndex);
}

void AnimalView::ShowNewAnimalAlarm(int inventoryIdx) {
    _rows->At(inventoryIdx).EnableAlarm();
    OnAddAlarm.Raise(_rows->At(inventoryIdx).Node());
}

void AnimalView::ShowRows() {
    for (int i = 0; i < _rows->Count(); ++i) _rows->At(i).SetBatch(IsEquip(i));
    // The order depends on who is seated, so it has to be redone after every seating.
    _rows->Sort([this](int a, int b) { return AnimalSorting::Precedes(*_animalDatas, *_animalInventoryData, a, b); });
}

int AnimalView::ShownSeatCount() const {
    return _airplane == AirplaneType::Big ? CrewSeat::kCount : kSeatsInOneRow;
}

void AnimalView::ShowSeats() {
    for (const auto& seat : _animalEquips) {
        const std::optional<int> occupant = _animalInventoryData->Occupant({_airplane, seat->EquipIndex});
        const bool isShown = seat->EquipIndex < ShownSeatCount();
        const bool isOpen = seat->EquipIndex < _openSeatCount;
        seat->Node().SetActive(isShown);
        // A hidden seat is marked neither empty nor locked. This matters to ArrowAnimation, which
        // looks at all the seats: a hidden one marked empty would pass for a free place. With 4
        // seats shown and 2 open, seat 1 can be empty, seat 3 is locked and seat 5 is neither.
        seat->SetEmpty(isShown && isOpen && !occupant);
        seat->SetLock(isShown && !isOpen);
        seat->InventoryIndex = occupant.value_or(-1);
        // A locked seat stops here, since SetStarInfo would switch its stars back on.
        if (!occupant || !isOpen) continue;
        seat->SetStarInfo(Kind(*occupant).GetStarInfo());
        seat->SetAnimalIndex(Kind(*occupant).index);
    }
}

void AnimalView::UpdateAirplaneType(AirplaneType airplane, int activeEquipCount) {
    _airplane = airplane;
    _openSeatCount = activeEquipCount;
    ShowSeats();
    if (const auto captain = _animalInventoryData->Occupant({airplane, CrewSeat::kCaptain}))
        OfferAsPilot(CrewSeat::kCaptain, *captain);
    _bgImage->Node().SetSize(airplane == AirplaneType::Big ? kTwoRowWindow : kOneRowWindow);
}

void AnimalView::UpdateEquipAnimal(AirplaneType type) {
    // The signal carries a seat number but no ship, so its listener must already be on this type
    // of ship.
    for (int i = 0; i < _animalInventoryData->Count(); ++i)
        if (const auto seat = _animalInventoryData->SeatOn(type, i)) EquipAnimal(*seat, i, AnimalEquipType::Seat);
}

void AnimalView::EquipAnimal(int equipIndex, int inventoryIndex, AnimalEquipType batchType) {
    if (batchType == AnimalEquipType::Seat) OfferAsPilot(equipIndex, inventoryIndex);
    // Must come before the redraws, which read the seats from the inventory.
    OnEquipAnimal.Raise(equipIndex, inventoryIndex, batchType);
    ShowSeats();
    ShowRows();
    // ShowSeats has just set the locks from `_openSeatCount`, so a single locked seat is marked
    // after it, and holds until the next ShowSeats. Returning early also keeps the -1 of an animal
    // on another ship away from at().
    if (batchType != AnimalEquipType::Lock) return;
    AnimalEquipElement& seat = *_animalEquips.at(equipIndex);
    seat.SetEmpty(false);
    seat.SetLock(true);
    seat.InventoryIndex = static_cast<int>(AnimalEquipType::Lock);
}

void AnimalView::OfferAsPilot(int equipIndex, int inventoryIndex) {
    const AnimalData& kind = Kind(inventoryIndex);
    // Only a top-grade animal in the captain's seat is offered, by its table index and not its
    // inventory index.
    if (equipIndex == CrewSeat::kCaptain && kind.grade >= AnimalData::kTopGrade) OnClickBoarding.Raise(kind.index);
}

bool AnimalView::IsEquip(int inventoryIndex) const {
    return inventoryIndex >= 0 && _animalInventoryData->IsSeated(inventoryIndex);
}

// Choosing a seat

void AnimalView::SelectEquipOrRemoveEquip(int inventoryIndex) {
    if (IsEquip(inventoryIndex)) {
        // For an animal seated on another ship SeatOn gives nothing, and -1 is passed on in place
        // of a seat here.
        const int seat = _animalInventoryData->SeatOn(_airplane, inventoryIndex).value_or(CrewSeat::kNone);
        EquipAnimal(seat, inventoryIndex, AnimalEquipType::Empty);
        for (const auto& each : _animalEquips) each->ChangeColor(Color::White());
        return;
    }
    _animalListDisableImg->Node().SetActive(true);
    // From now on a tap on a seat places the animal and no longer opens the detail panel.
    _isSelect = true;
    ArrowAnimation();
}

void AnimalView::ArrowAnimation() {
    // With no seat empty, the choice becomes an exchange and each unlocked seat in view gets an
    // arrow. If even one is empty, only empty seats are offered.
    _isChangeAnimal = std::ranges::none_of(_animalEquips, [](const auto& seat) { return seat->IsEmpty(); });
    for (const auto& seat : _animalEquips) {
        const bool isOffered = seat->Node().IsActive() && !seat->IsLock() && (_isChangeAnimal || seat->IsEmpty());
        seat->SetActiveArrow(isOffered);
        if (isOffered) seat->PlayArrowAnimation();
    }
}

void AnimalView::ClickAnimalEquipButton(int equipIndex) {
    const AnimalEquipElement& seat = *_animalEquips.at(equipIndex);
    if (!_isSelect) {
        // Empty seats carry -1 and seats locked by EquipAnimal -2, so neither opens the panel.
        if (seat.InventoryIndex >= 0) ShowAnimalSelectView(seat.InventoryIndex);
        return;
    }
    const int chosen = _isSelectExpandView ? _animalExpandView->InventoryIndex() : _animalSelectView->InventoryIndex;
    if (_isChangeAnimal && !seat.IsLock()) {
        // The old animal leaves before the new one sits down. The other way round, unseating would
        // clear the slot that the new one had just taken.
        EquipAnimal(equipIndex, seat.InventoryIndex, AnimalEquipType::Empty);
        EquipAnimal(equipIndex, chosen, AnimalEquipType::Seat);
    } else if (seat.IsEmpty()) {
        _animalListMultiUi->SetColorInChildren(Color::White());
        EquipAnimal(equipIndex, chosen, AnimalEquipType::Seat);
    }
    // The choice ends whichever seat was tapped; a taken one, while another is empty, ends it with
    // nobody moved.
    EndSeatChoice();
    OnEquipAnimalQuest.Raise();
}

void AnimalView::EndSeatChoice() {
    _isSelect = _isChangeAnimal = false;
    for (const auto& seat : _animalEquips) seat->SetActiveArrow(false);
    _animalListDisableImg->Node().SetActive(false);
}

// The bubble and the detail panel

void AnimalView::ShowAnimalExpandView(AnimalUpgradeElement& row) {
    const float height = Node().ToLocal(row.Node().Position()).y * kWorldUnitsPerCanvasUnit;
    if (height < kLowestRowHeight) {
        engine::Node& content = _animalScrollRect->Content();
        // A row at -500 is 100 too low, so the content moves up by 50.
        const float lift = (kLowestRowHeight - height) * kScrollPerWorldUnit;
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0.0f, lift));
    }

    const AnimalInventoryData& crew = *_animalInventoryData;
    const int i = row.InventoryIndex;
    // The row's position is read after the scroll, which may have moved it.
    _animalExpandView->ResetPosition(row.Node().Position());
    _animalExpandView->SetData(Kind(i), crew.Passives[i], crew.AbilityValues[i], crew.Levels[i], crew.BatchIndex[i], i);
    _animalExpandView->Node().SetActive(true);
    row.DisableAlarm();
    // Holds a reference to the row, so it must end before the row goes; RemoveAnimalRow hides the
    // bubble first for that reason.
    _expandUpdateView = EachFrame([this, &row] { FollowRow(row); });
    // Raised last, because Highlight's listener reads the bubble's index and then treats any
    // change of its active state as the end of the guidance.
    _onShowExpandView.Raise();
}

void AnimalView::FollowRow(const AnimalUpgradeElement& row) {
    // Once the row has scrolled out of the list's window, the bubble has nothing to hang from and
    // closes.
    if (_animalScrollRect->Node().WorldRect().Overlaps(row.Node().WorldRect())) {
        _animalExpandView->ResetPosition(row.Node().Position());
    } else {
        HideAnimalExpandView();
    }
}

bool AnimalView::IsPointerOnRowOrBubble() const {
    const auto hits = Pointer::Raycast(Input::PointerPosition());
    if (hits.empty()) return false;
    const engine::Node& hit = hits.front()->Node();
    // A press on one of the bubble's buttons does not count as being on the bubble, so the release
    // closes it. Only the topmost hit is looked at.
    const bool isOnBubble = hit.IsWithin(_animalExpandView->Node()) && !hit.FindInParents<Button>();
    return isOnBubble || hit.FindInParents<AnimalUpgradeElement>();
}

void AnimalView::HideAnimalExpandView() {
    _expandUpdateView.End();
    // The bubble's inventory index outlives this, and a seat choice begun from the bubble still
    // reads it.
    _animalExpandView->Node().SetActive(false);
}

void AnimalView::ShowAnimalSelectView(int inventoryIdx) {
    const AnimalInventoryData& crew = *_animalInventoryData;
    _animalSelectView->RefreshData(Kind(inventoryIdx), crew.Passives[inventoryIdx], crew.AbilityValues[inventoryIdx],
                                   crew.Levels[inventoryIdx], crew.BatchIndex[inventoryIdx]);
    _animalSelectView->InventoryIndex = inventoryIdx;
    _animalSelectView->Node().SetActive(true);
}

void AnimalView::UpgradeAnimal() {
    const int inventoryIndex = _animalSelectView->InventoryIndex;
    // Written straight into the shared inventory. The panel is then refreshed for the new level
    // and price, and the signal passes on the table index.
    ++_animalInventoryData->Levels.at(inventoryIndex);
    ShowAnimalSelectView(inventoryIndex);
    OnLevelupAnimal.Raise(Kind(inventoryIndex).index);
}

void AnimalView::ReturnAnimalView() {
    // Does nothing during a seat choice, so callers that must clear everything, such as OnDisable,
    // call EndSeatChoice first.
    if (_isSelect) return;
    _animalSelectView->Node().SetActive(false);
    for (const auto& seat : _animalEquips) {
        seat->SetActiveArrow(false);
        seat->ChangeColor(Color::White());
    }
}

// Guidance

void AnimalView::Highlight(int questType) {
    const auto& rows = _rows->InDisplayOrder();
    const bool isSeating = questType == QuestType::kSeatCrew;
    // For other quests, or with no rows, it leaves before ClearHighlight, so guidance already
    // showing stays.
    if ((!isSeating && questType != QuestType::kLevelUpCrew) || rows.empty()) return;
    ClearHighlight();

    // Seating wants the first animal in view without a seat; levelling up takes the first row.
    const auto wanted = std::ranges::find_if(rows, [&](const auto& row) { return !isSeating || !row->IsBatch(); });
    const int inventoryIndex = wanted != rows.end() ? (*wanted)->InventoryIndex : 0;
    const engine::Node& row = (wanted != rows.end() ? *wanted : rows.front())->Node();
    // Brings the layout up to date first, as Reveal and PointAt go by where the row lies.
    Layout::RebuildNow(Node());
    _animalScrollRect->Reveal(row);
    _finger->PointAt(row);

    _onShowExpandView.Events().First().Connect(_guidance, [this, isSeating, inventoryIndex] {
        AnimalExpandView& bubble = *_animalExpandView;
        // The player opened another animal's bubble, so the guidance gives up.
        if (bubble.InventoryIndex() != inventoryIndex) return ClearHighlight();
        _finger->PointAt((isSeating ? bubble.EquipBtn().Button() : bubble.UpgradeBtn()).Node());
        // Either button closes the bubble.
        bubble.Node().OnActiveChanged.Connect(_guidance, [this] { ClearHighlight(); });
        // Tapping another row moves the bubble without hiding it, which the active state alone
        // need not show.
        _onShowExpandView.Connect(_guidance, [this] { ClearHighlight(); });
    });
}

void AnimalView::ClearHighlight() {
    // Ends the connections that Highlight made, so a bubble opened later no longer moves the
    // finger.
    _guidance.EndAll();
    _finger->Clear();
}
