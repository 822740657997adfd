/*
 * Shows one card per theme with the number of pieces owned and the number that the furniture table
 * offers. `Init` creates the cards, and counts set before that reach none of them. The table
 * should be given before the inventory, because owned pieces are counted by looking up their theme
 * in it.
 */
#include "garage/furniture/InteriorThemeView.h"

#include <array>

#include "engine/ui/ScrollView.h"
#include "foundation/framework/AddressableAssetLoader.h"

namespace {

using ThemeCounts = std::array<int, ThemeBtn::kThemeCount>;

bool IsTheme(int code) {
    return code >= 0 && code < ThemeBtn::kThemeCount;
}

}  // namespace

engine::Task<> InteriorThemeView::Init() {
    co_await DefaultUiView::Init();
    AddressableAssetObjectLoader<ThemeBtn> prefabs;
    AddressableAssetLoader<engine::Sprite> icons;
    co_await prefabs.LoadAssetsGameObject("Prefab");
    co_await icons.LoadAssets("SmallThemeIcon");

    engine::Node& strip = GetObject("Object/ThemeScroll")->Get<engine::ScrollView>()->Content();
    for (int code = 0; code < ThemeBtn::kThemeCount; ++code) {
        engine::Handle<ThemeBtn> card = prefabs.GetAsset("ThemeBtn").Instantiate<ThemeBtn>(&strip);
        card->Init();
        card->SetThemeCode(code);
        // The code is padded to two digits, so theme 3 uses "theme03".
        card->SetThemeSprite(icons.GetAsset(fmt::format("theme{:02}", code)));
        card->Button().OnClick.Connect(*this, [this, code] { OnClickThemeBtn.Raise(code); });
        _themeBtnList.push_back(card);
    }
}

void InteriorThemeView::SetHomeObjectData(const HomeObjectTable& table) {
    // Only the address is kept, so the table must outlive this view. The same holds for the
    // inventory below.
    _homeObjData = &table;
    UpdateThemeMaxCount();
}

void InteriorThemeView::SetHomeObjectInventory(const HomeObjectInventoryData& inventory) {
    _inventoryData = &inventory;
    UpdateInventoryCount();
}

void InteriorThemeView::UpdateThemeMaxCount() {
    if (!_homeObjData) return;
    ThemeCounts counts{};
    for (const auto& [index, data] : *_homeObjData) {
        // The code is an index into `counts`, so one outside the range must not get through.
        if (IsTheme(data.themeCode)) {
            ++counts[data.themeCode];
        } else {
            engine::Log("Not found themeCode : {}", data.themeCode);
        }
    }
    for (const auto& card : _themeBtnList) card->SetThemeMaxCount(counts[card->ThemeCode()]);
}

void InteriorThemeView::UpdateInventoryCount() {
    if (!_homeObjData || !_inventoryData) return;
    ThemeCounts counts{};
    // Each entry counts, so owning the same furniture twice adds two. `At` needs every index to be
    // in the table.
    for (int index : _inventoryData->HomeObjectIndex)
        if (const int code = _homeObjData->At(index).themeCode; IsTheme(code)) ++counts[code];
    for (const auto& card : _themeBtnList) card->SetThemeCurCount(counts[card->ThemeCode()]);
}
