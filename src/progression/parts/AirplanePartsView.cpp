/*
 * Ties the stored parts, the running part quest and the ship pages together. Ownership is kept
 * twice: the inventory is what gets saved, and the purchase table holds the flags that the display
 * reads; EnterCurrentStep copies the first into the second. After Init the stored inventory has to
 * be loaded before the quest number, and that before the quest value, because each check relies on
 * the one before. A finished quest leads through the panel's button to GetParts, which updates
 * both records, ends the quest, announces the change and redraws.
 */
#include "progression/parts/AirplanePartsView.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "foundation/text/TextManager.h"

namespace {

using ButtonColor = ColorData::ButtonColorType;

// The value that is stored; the checks in this class take any negative number as no quest.
constexpr int kNoQuest = -1;
constexpr int kLastPage = kAirplaneTypeCount - 1;
// What GetCurrentPartsStep returns once nothing is lacking.
constexpr AirplaneType kLastStep = AirplaneType::Middle;
constexpr engine::Color kNoElementColor = engine::Color::Rgb(0xfd6161);

constexpr int kShipAbilityText = 907;
constexpr int kCrewSeatsText = 908;
constexpr int kFurnitureCountText = 909;
constexpr int kElementSlotsText = 910;
constexpr int kNoElementText = 911;
constexpr int kEarlierShipFirstText = 912;
constexpr int kBuiltText = 913;
constexpr int kTitleText = 914;

std::string Text(int id) {
    return TextManager::GetInstance()->GetLocalizeText(id);
}

/// The step that unlocks the ship of a page.
AirplaneType StepTowards(int page) {
    // Page 0 needs no unlocking and yields -1, which is not a step. Callers have to allow for
    // that.
    return static_cast<AirplaneType>(page - 1);
}

std::string PartsSpriteName(AirplaneType step, int slot) {
    // The number already combines step and slot, so one switch covers the parts of both steps.
    switch (PartsStep::PartsNum(step, slot)) {
        case 0: return "middle_cannon";
        case 1: return "middle_head";
        case 2: return "middle_body";
        case 3: return "middle_wing";
        case 4: return "middle_boost";
        case 100: return "cannon00";
        case 101: return "head00";
        case 102: return "body00";
        case 103: return "wing00";
        case 104: return "rocket00";
        default: return "";
    }
}

// Asks the saved inventory, whereas IsOwned asks the purchase flags. The two can differ until
// EnterCurrentStep has run.
bool Holds(const PartsInventoryData& inventory, int partsNum) {
    return std::ranges::count(inventory.PartNumList, partsNum) > 0;
}

}  // namespace

engine::Task<> AirplanePartsView::Init() {
    co_await MenuView::Init();
    _partsInfo = Node().FindAllInChildren<AirplanePartsInfoView>(engine::Search::All);
    _finger = Node().FindInChildren<FingerElement>(engine::Search::All);
    _finger->Init();
    // Both sets of sprites have to be there before a page or panel is drawn, as the drawing code
    // fetches from them directly.
    co_await _partsSpriteLoader.LoadAssets("Parts");
    co_await _airplaneOutsideLoader.LoadAssets("AirplaneSprite");

    _prevBtn = GetButton("Button/Prev");
    _nextBtn = GetButton("Button/Next");
    // May ask for page -1 or one past the end; ChangeSpaceship clamps it.
    _prevBtn->OnClick.Connect(*this, [this] { ChangeSpaceship(_curSpaceship - 1); });
    _nextBtn->OnClick.Connect(*this, [this] { ChangeSpaceship(_curSpaceship + 1); });
    Localize("Text/Title", kTitleText);
    Localize("Text/Ability", kShipAbilityText);
    ConnectPanels();
    ConnectQuest();
    ReadTable();
}

void AirplanePartsView::ConnectPanels() {
    for (int slot = 0; slot < std::ssize(_partsInfo); ++slot) {
        AirplanePartsInfoView& panel = *_partsInfo[slot];
        panel.Node().OnActiveChanged.Connect(*this, [this](bool isShown) {
            if (!isShown) ChangeCurrentPanelBtnColorDisable();
        });
        panel.OnShowReadyQuest.Connect(*this, [this, slot](int partsNum) {
            // Passes on the slot and not the part's number, because SelectedYes takes an index
            // into the panels.
            if (!IsOwned(partsNum)) OnShowCommonSelectView.Raise(CommonSelectViewType::ProcessPartsQuest, slot);
        });
        panel.OnGetParts.Connect(*this, &AirplanePartsView::GetParts);
    }
}

void AirplanePartsView::ConnectQuest() {
    _partsQuest.CurQuestValue().Changes().Connect(*this, [this](int value) { OnSavePartsQuestValue.Raise(value); });
    _partsQuest.OnUpdateQuestValue.Connect(*this, &AirplanePartsView::ShowQuestProgress);
}

void AirplanePartsView::ReadTable() {
    _partsShopData =
        GameDataManager::GetInstance()->GetTableKeepingLast("PartsShopData.json", &::PartsShopData::partsNum);
    // Every part starts as not owned. The table is filled in place, so whoever holds the shared
    // pointer sees the same entries.
    for (const auto& [partsNum, row] : _partsShopData) (*_partsPurchases)[partsNum] = {partsNum, false};
    _partsQuest.SetPartsShopData(_partsShopData);
}

void AirplanePartsView::OnDisable() {
    MenuView::OnDisable();
    // The view can be disabled before the ships are known, and ChangeSpaceship below needs their
    // data.
    if (SpaceshipData.empty()) return;
    ClearHighlight();
    for (const auto& panel : _partsInfo) panel->Node().SetActive(false);
    // Back to the first page, from which Highlight counts the presses of the next button.
    ChangeSpaceship(0);
    ChangeCurrentPanelBtnColorDisable();
}

// The owned parts

void AirplanePartsView::LoadPartsInventory(const std::string& data) {
    _partsInventory->PartNumList.clear();
    StoredText(UserKeys::kPartsInventory, data).ReadEntries<int>({"PartNumList"}, [this](int partsNum) {
        // Numbers without a table row and repeats are not added: a stored 3, 3 gives a single 3.
        // Every number kept can therefore be looked up in the table.
        if (!_partsShopData.Contains(partsNum) || Holds(*_partsInventory, partsNum)) return false;
        _partsInventory->AddPartsNum(partsNum);
        return true;
    });
    // Nothing was stored yet, so the empty inventory is written out at once.
    if (data.empty()) OnSaveInventory.Raise(engine::ToJson(*_partsInventory).Dump());
    EnterCurrentStep();
    CheckAirplaneUpgrade();
}

void AirplanePartsView::GetParts(int partsNum) {
    if (IsOwned(partsNum)) return;
    // Both records of ownership change together and before any signal, so listeners already find
    // the part owned.
    _partsPurchases->At(partsNum).IsPurchase = true;
    _partsInventory->AddPartsNum(partsNum);
    // The quest has to end before the panels are refreshed below, since SetSuccessBuyOrReadyParts
    // offers new quests only when none runs.
    _partsQuest.UpdatePartsNumber(kNoQuest);

    // The inventory goes out before the quest number. A stop in between leaves a quest for an
    // owned part, which SetPartsQuestNumber discards on loading.
    OnSaveInventory.Raise(engine::ToJson(*_partsInventory).Dump());
    OnSavePartsQuestNumber.Raise(kNoQuest);
    OnUpdateParts.Raise(_partsShopData);
    OnGetParts.Raise(partsNum);

    // The step held here is still the one the part belonged to. When that was its last missing
    // part, the panels are refilled for the next step.
    if (IsAllSuccessPurchaseParts(_curPartsStep)) EnterCurrentStep();
    SetSuccessBuyOrReadyParts();
    ShowCollection();
}

void AirplanePartsView::EnterCurrentStep() {
    _curPartsStep = GetCurrentPartsStep();
    // Flags are set up to the current step and no further. A held part of a later step stays
    // unflagged until that step is entered.
    for (int step = 0; step <= static_cast<int>(_curPartsStep); ++step)
        for (int partsNum : PartsStep::Parts(*_partsPurchases, static_cast<AirplaneType>(step)))
            _partsPurchases->At(partsNum).IsPurchase = Holds(*_partsInventory, partsNum);
    FillPanels();
}

AirplaneType AirplanePartsView::GetCurrentPartsStep() const {
    // Asks the inventory and not the flags, because EnterCurrentStep uses the result to decide
    // which flags to set. A step without parts in the table lacks nothing and is passed over.
    for (AirplaneType step : {AirplaneType::Small, AirplaneType::Middle, AirplaneType::Big})
        for (int partsNum : PartsStep::Parts(*_partsPurchases, step))
            if (!Holds(*_partsInventory, partsNum)) return step;
    return kLastStep;
}

int AirplanePartsView::GetMakePercent(AirplaneType type) const {
    const std::vector<int> parts = PartsStep::Parts(*_partsPurchases, type);
    // A step without parts counts as built, which also avoids dividing by zero.
    if (parts.empty()) return 100;
    const auto owned = std::ranges::count_if(parts, [this](int partsNum) { return IsOwned(partsNum); });
    // Multiplies before the whole-number division, which rounds down: 3 of 5 parts give 60, and 1
    // of 3 gives 33.
    return static_cast<int>(owned * 100 / std::ssize(parts));
}

bool AirplanePartsView::IsFirst() const {
    return _partsQuest.CurrentQuestPartsNumber() < 0 && _partsInventory->PartNumList.empty();
}

// The quest

void AirplanePartsView::SetPartsQuestNumber(int partsNum) {
    // A quest for an owned part, left by a stop between two saves, would block all the others for good.
    const bool isRunning = PanelOf(partsNum) && !IsOwned(partsNum);
    _partsQuest.UpdatePartsNumber(isRunning ? partsNum : kNoQuest);
    if (isRunning) {
        SetAnotherPartsOrProcessParts(partsNum);
    } else {
        SetSuccessBuyOrReadyParts();
    }
}

void AirplanePartsView::SetPartsQuestValue(int value) {
    // A goal that was met on resuming has stopped counting, so an older value must not undo it.
    if (!IsQuestComplete()) _partsQuest.UpdateQuestValue(value);
}

void AirplanePartsView::SelectedYes(int partsInfoIndex) {
    const int partsNum = _partsInfo.at(partsInfoIndex)->Data().partsNum;
    if (IsOwned(partsNum)) return;
    // Reset before the quest starts, because progress may be counted in the very moment of
    // starting and a later reset would wipe it out.
    _partsQuest.ResetValue();
    _partsQuest.UpdatePartsNumber(partsNum);
    SetAnotherPartsOrProcessParts(partsNum);
    OnSavePartsQuestNumber.Raise(partsNum);
}

bool AirplanePartsView::IsQuestComplete() const {
    const int partsNum = _partsQuest.CurrentQuestPartsNumber();
    // The sign is tested first, since the table has no row for "no quest".
    return partsNum >= 0 && _partsQuest.IsCompleteQuest(_partsShopData.At(partsNum).partsQuest, partsNum);
}

// The panels

engine::Handle<AirplanePartsInfoView> AirplanePartsView::PanelOf(int partsNum) const {
    for (const auto& panel : _partsInfo)
        if (panel->Data().partsNum == partsNum) return panel;
    return {};
}

void AirplanePartsView::FillPanels() {
    const std::vector<int> parts = PartsStep::Parts(*_partsPurchases, _curPartsStep);
    // Stops at the shorter of the two lists, so surplus parts or panels are left alone.
    for (std::size_t slot = 0; slot < std::min(parts.size(), _partsInfo.size()); ++slot) {
        const ::PartsShopData& part = _partsShopData.At(parts[slot]);
        const engine::Sprite picture = _airplaneOutsideLoader.GetAsset(PartsSpriteName(_curPartsStep, part.parts));
        GetImage(fmt::format("Image/PartsIcon{}", slot))->SetSprite(picture);
        AirplanePartsInfoView& panel = *_partsInfo[slot];
        panel.SetData(part);
        panel.SetPartsSprite(picture);
        // Has to come after SetData, which paints the button mint and would undo the colour of an
        // owned part.
        IsOwned(part.partsNum) ? panel.SuccessBuy() : panel.ReadyQuest();
    }
}

void AirplanePartsView::SetSuccessBuyOrReadyParts() {
    for (std::size_t slot = 0; slot < _partsInfo.size(); ++slot) {
        AirplanePartsInfoView& panel = *_partsInfo[slot];
        if (IsOwned(panel.Data().partsNum)) {
            panel.SuccessBuy();
            // The tabs tell the states apart: blue is owned, mint can be earned, and yellow, set
            // in SetAnotherPartsOrProcessParts, has the running quest.
            SetTabColor(slot, ButtonColor::Blue);
        } else if (_partsQuest.CurrentQuestPartsNumber() < 0) {
            // While a quest runs, the panels of parts not yet owned are left as they are.
            panel.ReadyQuest();
            SetTabColor(slot, ButtonColor::Mint);
        }
    }
}

void AirplanePartsView::SetAnotherPartsOrProcessParts(int partsNum) {
    for (std::size_t slot = 0; slot < _partsInfo.size(); ++slot) {
        AirplanePartsInfoView& panel = *_partsInfo[slot];
        if (panel.Data().partsNum == partsNum) {
            // Only the tab is coloured here; ShowQuestProgress sets the panel itself at the end.
            SetTabColor(slot, ButtonColor::Yellow);
        } else if (IsOwned(panel.Data().partsNum)) {
            panel.SuccessBuy();
            SetTabColor(slot, ButtonColor::Blue);
        } else {
            panel.AnotherPartsProcess();
            SetTabColor(slot, ButtonColor::Mint);
        }
    }
    // A quest may have made progress, or even met its goal, in the moment it started.
    ShowQuestProgress();
}

void AirplanePartsView::ShowQuestProgress() {
    // Needs a running quest whose part is on a panel. SetPartsQuestNumber and SelectedYes see to
    // that by accepting only parts that are on show.
    AirplanePartsInfoView& panel = *PanelOf(_partsQuest.CurrentQuestPartsNumber());
    if (IsQuestComplete()) return panel.CompleteQuest();
    panel.ProcessQuest();
    // Must follow ProcessQuest, which writes 0%. A rate of 0.5 is shown as 50%.
    panel.SetProgress(engine::ToInt(_partsQuest.GetQuestProgressRate() * 100.0f));
}

void AirplanePartsView::SetTabColor(std::size_t slot, ButtonColor color) {
    _panelBtns.at(slot)->TargetGraphic()->SetColor(ColorData::ButtonColor(color));
}

// The ship's page

void AirplanePartsView::ChangeSpaceship(int index) {
    // Going past either end stays on the first or last page, and the arrow that would lead there
    // is hidden below.
    _curSpaceship = std::clamp(index, 0, kLastPage);
    GetImage("Image/Spaceship")->SetSprite(_partsSpriteLoader.GetAsset(fmt::format("space{:02}", _curSpaceship)));
    _prevBtn->Node().SetActive(_curSpaceship > 0);
    _nextBtn->Node().SetActive(_curSpaceship < kLastPage);
    ShowShipFacts();
    ShowCollection();
}

void AirplanePartsView::ShowShipFacts() {
    const ::SpaceshipData& ship = SpaceshipData.At(_curSpaceship);
    GetText("Text/SpaceName")->SetText(ship.shipName);
    GetText("Text/PeopleCount")->SetText(Text(kCrewSeatsText) + " :");
    GetText("Text/PeopleValue")->SetText(std::to_string(ship.crewSeat));
    GetText("Text/HomeObjectCount")->SetText(Text(kFurnitureCountText) + " : ");
    GetText("Text/HomeObjectValue")->SetText(std::to_string(ship.ship_objCount));
    GetText("Text/Element")->SetText(Text(kElementSlotsText) + " : ");
    engine::Label& elements = *GetText("Text/ElementValue");
    // No slots are shown as a word in a colour of its own instead of a 0.
    elements.SetText(ship.element == 0 ? Text(kNoElementText) : std::to_string(ship.element));
    elements.SetColor(ship.element == 0 ? kNoElementColor : ColorData::CommonTextColor());
}

void AirplanePartsView::ShowCollection() {
    ShowShades();
    CheckAirplaneUpgrade();
    const AirplaneType step = StepTowards(_curSpaceship);
    // The second test matters once every part is owned: GetCurrentPartsStep then still names the
    // last step, and its tabs would stay visible on a finished ship.
    const bool isBeingUnlocked = step == GetCurrentPartsStep() && !IsAllSuccessPurchaseParts(step);
    for (const auto& tab : _panelBtns) tab->Node().SetActive(isBeingUnlocked);
}

void AirplanePartsView::CheckAirplaneUpgrade() {
    // Pages up to 0 count as unlocked, which also covers page -1, asked for below when the first
    // page is shown.
    auto isUnlocked = [this](int page) { return page <= 0 || IsAllSuccessPurchaseParts(StepTowards(page)); };
    const bool isOwned = isUnlocked(_curSpaceship);
    // At most one page is next: its own parts are incomplete, but the ship before it is unlocked.
    // Only there is a percentage shown.
    const bool isNext = !isOwned && isUnlocked(_curSpaceship - 1);

    engine::Label& label = *GetText("Text/AirplaneUpgrade");
    label.SetColor(isOwned ? ColorData::CommonTextColor() : engine::Color::White());
    if (isOwned) {
        label.SetText(Text(AirplanePartsInfoView::kOwnedText));
    } else if (isNext) {
        label.SetText(fmt::format("{} {}%", Text(kBuiltText), GetMakePercent(StepTowards(_curSpaceship))));
    } else {
        // Pages count from 0, so this page's index is also the number, counted from 1, of the ship
        // before it: page 2 names ship 2.
        label.SetText(engine::ReplaceAll(Text(kEarlierShipFirstText), "%d", std::to_string(_curSpaceship)));
    }
    engine::Image& plate = *GetImage("Image/AirplaneUpgrade");
    plate.SetColor(ColorData::ButtonColor(isNext ? ButtonColor::Mint : ButtonColor::Disable));
    plate.Node().Get<engine::Button>()->SetInteractable(isOwned);
}

void AirplanePartsView::ShowShades() {
    for (int slot = 0; slot < _panelCount; ++slot) {
        engine::Image& shade = *GetImage(fmt::format("Image/PartsShader{}", slot));
        const int partsNum = PartsStep::PartsNum(StepTowards(_curSpaceship), slot);
        // Find and not At, because the page may have no such part, as on page 0. The shade is then
        // hidden.
        const PartsPurchaseData* part = _partsPurchases->Find(partsNum);
        // The width is a minimum of two digits: part 3 gives parts03 and part 100 gives parts100.
        if (part) shade.SetSprite(_partsSpriteLoader.GetAsset(fmt::format("parts{:02}", partsNum)));
        shade.Node().SetActive(part && !part->IsPurchase);
    }
}

// Guidance

void AirplanePartsView::Highlight() {
    const AirplaneType step = GetCurrentPartsStep();
    // Drops the connections of an earlier call, which would otherwise react a second time.
    _guidance.EndAll();
    _finger->PointAt(_nextBtn->Node());
    _prevBtn->OnClick.Connect(_guidance, [this] { ClearHighlight(); });
    // Skips the presses that do not yet reach the right page. Counting from page 0, step 1 unlocks
    // the ship of page 2, so the first press is skipped and the second one points at a part.
    _nextBtn->OnClick.Events().Skip(static_cast<int>(step)).Connect(_guidance, [=, this] { HighlightFreePart(step); });
}

void AirplanePartsView::HighlightFreePart(AirplaneType step) {
    const std::vector<int> parts = PartsStep::Parts(*_partsPurchases, step);
    const auto free = std::ranges::find_if(parts, [this](int partsNum) {
        // The part whose quest is running is passed over too, as its button cannot start one.
        return !IsOwned(partsNum) && partsNum != _partsQuest.CurrentQuestPartsNumber();
    });
    if (free == parts.end()) return;

    // The remainder removes the step from the number and leaves the slot, which indexes both the
    // tabs and the panels.
    const int slot = *free % PartsStep::kStride;
    _finger->PointAt(_panelBtns.at(slot)->Node());
    _panelBtns[slot]->OnClick.Events().First().Connect(_guidance, [this, panel = _partsInfo.at(slot)] {
        _finger->PointAt(panel->BuyBtn().Node());
        panel->BuyBtn().OnClick.Connect(_guidance, [this] { ClearHighlight(); });
        // Opening or closing the panel from here on ends the guidance, as does pressing its
        // button.
        panel->Node().OnActiveChanged.Connect(_guidance, [this] { ClearHighlight(); });
    });
}

void AirplanePartsView::ClearHighlight() {
    _guidance.EndAll();
    _finger->Clear();
}
