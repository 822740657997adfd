#pragma once

#include "garage/furniture/HomeObjectInventoryData.h"
#include "garage/furniture/ThemeBtn.h"
#include "screens/views/DefaultUiView.h"

/// Describes an interior theme. No table holds these yet: the themes are the codes 0 to 9.
struct ThemeData {
    int ThemeCode = 0;
    std::string ThemeName;
    std::string IconName;
    int InteriorCount = 0;

    ENGINE_RECORD(ThemeCode, ThemeName, IconName, InteriorCount)
};

/// The strip of themes on the interior screen, which counts the player's pieces of each.
class InteriorThemeView : public DefaultUiView {
public:
    /// With the theme's code.
    engine::Signal<int> OnClickThemeBtn;

    engine::Task<> Init() override;

    /// It keeps both by reference, and needs the table first.
    void SetHomeObjectData(const HomeObjectTable& table);
    void SetHomeObjectInventory(const HomeObjectInventoryData& inventory);

    void UpdateThemeMaxCount();
    void UpdateInventoryCount();

private:
    std::vector<engine::Handle<ThemeBtn>> _themeBtnList;
    const HomeObjectTable* _homeObjData = nullptr;
    const HomeObjectInventoryData* _inventoryData = nullptr;
};
