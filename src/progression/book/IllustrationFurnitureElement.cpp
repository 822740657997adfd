/*
 * Builds the theme tabs and furniture icons from the table, and shows the details of the chosen
 * piece above them. Ownership lives in each icon's `InventoryIndex`: `OnEnable` rewrites it from
 * the inventory, and `MaterialOf` turns it into grey or normal for both the icon and the large
 * picture. Choosing a theme lights its tab, shows its list and opens the theme's first piece.
 */
#include "progression/book/IllustrationFurnitureElement.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/text/TextManager.h"

namespace {
// The theme's code is added to it: theme 4 takes text 3104.
constexpr int kFirstThemeText = 3100;
constexpr float kEnglishTabFontSize = 25.0f;
constexpr float kTabFontSize = 30.0f;
}  // namespace

engine::Task<> IllustrationFurnitureElement::InitView() {
    DefaultElement::Init();
    _furnitureFixedImg = FixedSizeImage::InitOn(*GetImage("Image/Main"));
    _nameText = GetText("Text/Name");
    _abilityText = GetText("Text/Ability");

    AddressableAssetLoader<engine::Template> templates;
    co_await templates.LoadAssets("Prefab");
    co_await _furnitureSprites.LoadAssets("HomeObjectSprite");
    co_await _themeSprites.LoadAssets("ThemeIcon");

    // The first scroll view holds the tabs, the second is the list of theme 0. Lists for other
    // themes are made from `_listTemplate` when their first piece arrives.
    const auto scrollRects = GetScrollRects(2);
    _themeBtns.Init(*scrollRects[0], templates.GetAsset("IllustThemeBtn"));
    _homeObjScrollRects.Init(*scrollRects[1], _listTemplate);
    _furniturePrefab = templates.GetAsset("IllustSmallBtn");

    _homeObjDatas = GameDataManager::GetInstance()->GetTable("HomeObjectData.json", &HomeObjectData::index);
    for (const auto& [index, piece] : _homeObjDatas) {
        // The piece that brings in a new theme is also the one `ShowTheme` will open.
        if (!_themeBtns.Contains(piece.themeCode)) AddThemeTab(piece);
        AddIcon(piece);
    }
    SetThemeBtnColor(0);
    // Has to follow the loop, because the large picture takes its material from the piece's icon.
    ShowFurnitureInfo(_shownFurniture);
}

void IllustrationFurnitureElement::SetMaterial(engine::Material defaultUi, engine::Material gray) {
    _defaultUiMat = defaultUi;
    _grayMat = gray;
}

void IllustrationFurnitureElement::ShowTheme(int themeCode) {
    SetThemeBtnColor(themeCode);
    _homeObjScrollRects.Show(themeCode);
    // Only a theme with a tab has an entry here, and `at` throws for others. Tabs and entries are
    // made together in `AddThemeTab`.
    ShowFurnitureInfo(_firstThemeHomeObjs.at(themeCode));
}

void IllustrationFurnitureElement::ShowFurnitureInfo(int furnitureIndex) {
    const HomeObjectData* piece = _homeObjDatas.Find(furnitureIndex);
    // An unknown index leaves the details and `_shownFurniture` as they were.
    if (!piece) return;
    _shownFurniture = furnitureIndex;
    _furnitureFixedImg->SetImageSprite(_furnitureSprites.GetAsset(piece->name));
    // The lookup succeeds for each piece in the table, since `InitView` gives every row an icon.
    _furnitureFixedImg->SetMaterial(MaterialOf(*_homeObjs.at(furnitureIndex)));
    _nameText->SetText(piece->interiorName);
    _abilityText->SetText(piece->interiorDescription);
}

void IllustrationFurnitureElement::OnEnable() {
    // The first theme's tab is lit again, while the list stays that of the theme chosen last.
    SetThemeBtnColor(0);
    // Cleared first, so that a piece which has left the inventory turns grey again.
    for (const auto& [index, icon] : _homeObjs) icon->InventoryIndex = IllustSmallBtn::kNotOwned;
    // Without an inventory nothing is marked. A piece held at positions 2 and 5 ends up with 5, as
    // the later one overwrites the earlier.
    for (int position = 0; _inventoryData && position < _inventoryData->Count(); ++position)
        if (auto icon = _homeObjs.find(_inventoryData->HomeObjectIndex[position]); icon != _homeObjs.end())
            icon->second->InventoryIndex = position;

    // The materials follow from the positions just written, so this pass comes after both loops.
    for (const auto& [index, icon] : _homeObjs) icon->SetMaterial(MaterialOf(*icon));
    // The piece on show may have come or gone since.
    ShowFurnitureInfo(_shownFurniture);
}

void IllustrationFurnitureElement::AddThemeTab(const HomeObjectData& firstPiece) {
    const int theme = firstPiece.themeCode;
    const TextManager& texts = *TextManager::GetInstance();
    IllustBtn& tab = _themeBtns.Add(theme, _themeSprites.GetAsset(fmt::format("{:02}", theme)), 1);
    tab.OnClick.Connect(*this, [this, theme] { ShowTheme(theme); });
    tab.SetText(0, texts.GetLocalizeText(kFirstThemeText + theme));
    tab.SetFontSize(0, texts.SystemLanguage == LanguageTag::English ? kEnglishTabFontSize : kTabFontSize);
    _firstThemeHomeObjs[theme] = firstPiece.index;
}

void IllustrationFurnitureElement::AddIcon(const HomeObjectData& piece) {
    auto icon = _furniturePrefab.Instantiate<IllustSmallBtn>(&_homeObjScrollRects.ContentOf(piece.themeCode));
    icon->Init();
    icon->SetSprite(_furnitureSprites.GetAsset(piece.name));
    icon->SetStarInfo(piece.GetStarInfo());
    // Copies the index, so the handler does not depend on the `piece` reference.
    icon->OnClick.Connect(*this, [this, index = piece.index] { ShowFurnitureInfo(index); });
    _homeObjs[piece.index] = icon;
}

// Position 0 is a real place in the inventory, so the test is against `kNotOwned` and not zero.
engine::Material IllustrationFurnitureElement::MaterialOf(const IllustSmallBtn& icon) const {
    return icon.InventoryIndex == IllustSmallBtn::kNotOwned ? _grayMat : _defaultUiMat;
}
