#pragma once

#include <map>

#include "foundation/framework/AddressableAssetLoader.h"
#include "garage/furniture/HomeObjectInventoryData.h"
#include "progression/book/CategoryLists.h"
#include "progression/book/IllustSmallBtn.h"

/// The book's furniture page, with a tab for each theme.
class IllustrationFurnitureElement : public DefaultElement {
public:
    /// After `SetMaterial`.
    engine::Task<> InitView();

    void SetMaterial(engine::Material defaultUi, engine::Material gray);
    /// It is read each time the page is shown, so it must last as long as the scene.
    void SetInventory(const HomeObjectInventoryData& inventoryData) { _inventoryData = &inventoryData; }

    /// Shows the theme's list and its first piece.
    void ShowTheme(int themeCode);
    /// Shows a piece's details, if the table has it.
    void ShowFurnitureInfo(int furnitureIndex);
    void SetThemeBtnColor(int themeCode) { _themeBtns.Highlight(themeCode); }

protected:
    void OnEnable() override;

private:
    void AddThemeTab(const HomeObjectData& firstPiece);
    void AddIcon(const HomeObjectData& piece);
    engine::Material MaterialOf(const IllustSmallBtn& icon) const;

    const HomeObjectInventoryData* _inventoryData = nullptr;
    HomeObjectTable _homeObjDatas;
    CategoryLists _homeObjScrollRects;
    std::map<int, engine::Handle<IllustSmallBtn>> _homeObjs;
    /// Furniture indexes by theme.
    std::map<int, int> _firstThemeHomeObjs;
    CategoryTabs _themeBtns;
    engine::Handle<FixedSizeImage> _furnitureFixedImg;
    engine::Handle<engine::Label> _nameText;
    engine::Handle<engine::Label> _abilityText;
    /// What "Object/Scroll1" was made from.
    engine::Template _listTemplate;
    engine::Template _furniturePrefab;
    AddressableAssetLoader<engine::Sprite> _furnitureSprites;
    AddressableAssetLoader<engine::Sprite> _themeSprites;
    engine::Material _defaultUiMat{};
    engine::Material _grayMat{};
    int _shownFurniture = 0;

    ENGINE_FIELDS(DefaultElement, _listTemplate)
};
