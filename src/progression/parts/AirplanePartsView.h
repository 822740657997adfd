#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/PartsInventoryData.h"
#include "foundation/records/SpaceshipData.h"
#include "progression/parts/AirplanePartsInfoView.h"
#include "progression/parts/PartsPurchaseData.h"
#include "progression/quests/PartsQuest.h"
#include "screens/views/IConnectCommonSelectView.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/guidance/FingerElement.h"

/// Pages through the ship sizes, and shows the five parts of the one that is being unlocked. Each
/// tab is a part, and opens its panel. A part is earned by its quest, and one such quest runs at a time.
class AirplanePartsView : public MenuView, public IConnectCommonSelectView {
public:
    using PartsTable = engine::OrderedMap<int, ::PartsShopData>;

    // What is to be stored. The quest's number is its part's, or -1.
    engine::Signal<const std::string&> OnSaveInventory;
    engine::Signal<int> OnSavePartsQuestNumber;
    engine::Signal<int> OnSavePartsQuestValue;
    /// The owned parts have changed.
    engine::Signal<const PartsTable&> OnUpdateParts;
    engine::Signal<int> OnGetParts;

    /// Needed before the first page is shown.
    engine::OrderedMap<int, ::SpaceshipData> SpaceshipData;

    engine::Task<> Init() override;
    void SetManagerCollection(const QuestManagerCollection& managers) { _partsQuest.SetManagerCollection(managers); }

    // The stored state, in this order.
    void LoadPartsInventory(const std::string& data);
    /// A number that is not one of the parts still to earn counts as no quest.
    void SetPartsQuestNumber(int partsNum);
    void SetPartsQuestValue(int value);

    std::shared_ptr<const PartsInventoryData> PartsInventory() const { return _partsInventory; }
    const PartsTable& PartsShopData() const { return _partsShopData; }
    std::shared_ptr<const PartsPurchaseTable> PartsPurchases() const { return _partsPurchases; }
    const engine::Signal<>& OnCompletePartsQuest() const { return _partsQuest.OnCompleteQuest; }

    bool IsAllSuccessPurchaseParts(AirplaneType type) const { return PartsStep::IsComplete(*_partsPurchases, type); }
    /// The first step that lacks a part, or else the last one.
    AirplaneType GetCurrentPartsStep() const;
    int GetMakePercent(AirplaneType type) const;
    /// Whether no part is owned and no quest runs.
    bool IsFirst() const;

    /// Shows the page of a ship size.
    void ChangeSpaceship(int index);
    /// Grants a part, and ends whichever quest runs.
    void GetParts(int partsNum);
    /// Starts the quest of that panel's part.
    void SelectedYes(int partsInfoIndex) override;
    void SelectedNo() override {}
    /// Leads the player with a finger from the first page to the button that starts a quest.
    void Highlight();

protected:
    void OnDisable() override;

private:
    void ConnectPanels();
    void ConnectQuest();
    void ReadTable();

    bool IsOwned(int partsNum) const { return _partsPurchases->At(partsNum).IsPurchase; }
    bool IsQuestComplete() const;
    /// Empty when that part is not on show.
    engine::Handle<AirplanePartsInfoView> PanelOf(int partsNum) const;

    void EnterCurrentStep();
    void FillPanels();
    void SetSuccessBuyOrReadyParts();
    void SetAnotherPartsOrProcessParts(int partsNum);
    void ShowQuestProgress();
    void SetTabColor(std::size_t slot, ColorData::ButtonColorType color);

    void ShowShipFacts();
    void ShowCollection();
    void CheckAirplaneUpgrade();
    void ShowShades();

    void HighlightFreePart(AirplaneType step);
    void ClearHighlight();

    PartsTable _partsShopData;
    std::shared_ptr<PartsPurchaseTable> _partsPurchases = std::make_shared<PartsPurchaseTable>();
    std::shared_ptr<PartsInventoryData> _partsInventory = std::make_shared<PartsInventoryData>();
    AirplaneType _curPartsStep = AirplaneType::Small;
    std::vector<engine::Handle<AirplanePartsInfoView>> _partsInfo;
    AddressableAssetLoader<engine::Sprite> _partsSpriteLoader;
    AddressableAssetLoader<engine::Sprite> _airplaneOutsideLoader;
    engine::Handle<engine::Button> _prevBtn;
    engine::Handle<engine::Button> _nextBtn;
    PartsQuest _partsQuest;
    engine::Handle<FingerElement> _finger;
    /// Owns what the finger is waiting for.
    engine::Lifetime _guidance;
    int _curSpaceship = 0;
};
