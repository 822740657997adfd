/*
 * Fills an animal's detail panel. RefreshData remembers the table row and passes the rest to
 * SetTextData, which writes the skin, level, abilities, price and stars, then watches the purse so
 * that the level button follows what the player can pay.
 */
#include "garage/crew/AnimalSelectView.h"

#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"

namespace {

constexpr int kLevelText = 801;

// Positions of the panel's ability rows; they go to SetAbilityRow and SetUpgradeText as they are.
constexpr int kLevelRow = 0;
constexpr int kRolledRow = 1;
constexpr int kPassiveRow = 2;

}  // namespace

engine::Task<> AnimalSelectView::Init() {
    co_await UpgradeViewBase::Init();
    _animalGraphics = Node().FindInChildren<engine::RigGraphic>();
    _starText = Node().FindInChildren<StarText>();
    _starText->Init();
}

void AnimalSelectView::RefreshData(const AnimalData& data, AbilityType ability, float abilityValue, int level,
                                   int batchIndex) {
    // Only the address is kept, and SetTextData and Data read through it, so RefreshData has to
    // come before either.
    _data = &data;
    SetTextData(ability, abilityValue, level);
    _equipBtn->ShowEquipped(batchIndex >= 0);
}

void AnimalSelectView::SetTextData(AbilityType ability, float abilityValue, int level) {
    const AnimalData& data = *_data;
    SetSkin(std::to_string(data.index));
    SetLevel(level, data.maxLevel);
    SetUpgradeText(kRolledRow, ability, abilityValue, data.abilityVariable, true);
    SetUpgradeText(kPassiveRow, data.passiveCode, data.passiveDefault, data.passiveVariable, true);
    // The price stops rising at the highest level. With a default of 100, a variable of 20 and a
    // maximum of 10, level 3 costs 160, while levels 10 and 12 both give 300.
    SetCostText(data.costType, data.costDefault + std::min(level, data.maxLevel) * data.costVariable);
    SetInfoText(data.name, data.description);
    // Shows this level beside the next, such as 4 and 5. The saturating add avoids the overflow
    // that a plain + 1 would have at the largest int.
    SetAbilityRow(kLevelRow, TextManager::GetInstance()->GetLocalizeText(kLevelText), std::to_string(level),
                  std::to_string(engine::SaturatingAdd(level, 1)));
    _starText->SetStarText(data.GetStarInfo());
    // The battle goes on paying gold behind the panel.
    _purseWatch = UserData::IntData().SubscribeValue(*this, UserData::GetCostKey(_costType), [this] {
        // Needs both a level below the maximum and enough in the purse, and is checked again as
        // the balance changes.
        SetInteractableLevelBtn(IsBelowMaxLevel() && UserData::HasCost(_costType, _cost));
    });
}

void AnimalSelectView::ChangeBtnColor(engine::Color color) {
    for (const auto& button : _btnElements.GetValues()) ButtonExtensions::ChangeColors(*button, color);
}

void AnimalSelectView::SetSkin(std::string_view name) {
    SpineUtil::SetSkin(*_animalGraphics, name);
}
