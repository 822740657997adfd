#pragma once

#include <optional>

#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/framework/ObjectPooling.h"
#include "foundation/records/SpaceshipData.h"
#include "garage/furniture/HomeObjectInventoryData.h"
#include "garage/inventory/InventoryImgScrollBtn.h"
#include "screens/views/DefaultUiView.h"

class FingerElement;
class InteriorSelectView;
class InteriorThemeView;

/// The interior screen: a live picture of the cabin, the themes, and the player's furniture to place
/// and level up. It writes those changes into the manager's inventory record, and then reports them.
class InteriorView : public DefaultUiView {
public:
    /// An inventory position, and whether it is now placed.
    engine::Signal<int, bool> OnChangeBatch;
    /// A row whose badge has been lit.
    engine::Signal<engine::Node&> OnAddAlarm;
    engine::Signal<> OnLevelUp;

    engine::Task<> Init() override;

    /// It keeps both by reference, and needs the table first.
    void SetHomeObjectData(const HomeObjectTable& table);
    void SetHomeObjectInventory(HomeObjectInventoryData& inventory);
    /// How many pieces stand in the ship.
    void SetHomeObjectCount(int count);
    /// Brings the list up to date with the record.
    void ChangeInventory();
    /// `picture` is what the ship's camera draws into.
    void UpdateAirplane(const SpaceshipData& ship, engine::RenderTexture picture);

    /// For the quest of placing furniture, a finger leads the way when the screen is next shown.
    void Highlight(int questType);
    void ClearHighlight();
    void EnableInteriorAlram(int position);

private:
    using Row = InventoryImgScrollBtn;

    void OnDisable() override;

    void FitToShip(int shipIndex);
    void CreateHomeObjectScrollBtn();
    void FillRow(int position);
    bool IsLocked(int position) const;
    void SortingScrollButton();

    void ShowHomeObjectUpgradePopup(int index, int position);
    void FillPanel(int position);
    void ReturnHomeObjectView();
    void BatchOrRemove();
    bool HasSameType(int position) const;
    void UpgradeHomeObject();

    void PointAtSpareRow();

    const HomeObjectData& DataAt(int position) const;

    engine::Handle<engine::ScrollView> _homeObjScrollRect;
    engine::Handle<InteriorThemeView> _themeView;
    engine::Handle<InteriorSelectView> _interiorSelectView;
    engine::Handle<engine::RawImage> _furnitureCameraTexture;
    /// One for each ship size.
    std::vector<engine::Handle<engine::Node>> _frameObjList;
    engine::Handle<engine::Node> _bgRect;
    engine::Handle<engine::Label> _homeObjectCount;
    engine::Handle<FingerElement> _finger;

    AddressableAssetLoader<engine::Sprite> _homeObjSprites;
    AddressableAssetLoader<engine::RenderTexture> _renderTextures;
    std::optional<ObjectPooling<Row>> _homeObjScrollBtnPool;
    /// The rows by inventory position, and in the order shown.
    std::vector<engine::Handle<Row>> _homeObjectScrollBtns;
    std::vector<engine::Handle<Row>> _homeObjectList;

    const HomeObjectTable* _homeObjDatas = nullptr;
    HomeObjectInventoryData* _homeObjectInventoryData = nullptr;
    SpaceshipData _curAirplaneData;
    int _homeObjectCnt = 0;

    engine::Subscription _pendingHighlight;
    /// The inventory position of the row that the finger points at.
    std::optional<int> _guidedPosition;
};
