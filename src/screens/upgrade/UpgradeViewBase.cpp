/*
 * Runs an item's detail panel: it finds the labels and buttons by path, writes the item's values
 * into them and turns clicks into signals for the owner. The level given to `SetLevel` decides
 * nearly everything after it: which labels of an ability row show, whether a price or "MAX" is
 * written, and whether a click on upgrade may pay. The price given to `SetCostText` is both what
 * the label shows and what that click takes.
 */
#include "screens/upgrade/UpgradeViewBase.h"

#include <algorithm>

#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"
#include "screens/widgets/ColorData.h"

engine::Task<> UpgradeViewBase::Init() {
    co_await DefaultUiView::Init();
    // `HasBackButton` and `AbilityCount` are read during this call, so changing them afterwards
    // neither connects the button nor adds rows.
    if (HasBackButton) GetButton("Button/Back")->OnClick.Connect(*this, &UpgradeViewBase::ClickBack);
    _equipBtn = Node().FindInChildren<EquipButton>();
    _equipBtn->Init();
    _equipBtn->Button().OnClick.Connect(*this, &UpgradeViewBase::ClickEquip);
    _levelupBtn = GetButton("Button/Upgrade");
    _levelupBtn->OnClick.Connect(*this, &UpgradeViewBase::ClickUpgrade);

    for (int i = 0; i < static_cast<int>(SelectViewTextType::End); ++i) {
        auto type = static_cast<SelectViewTextType>(i);
        _viewTexts[type] = *GetText(fmt::format("Text/{}", engine::EnumName(type)));
    }
    for (int i = 0; i < AbilityCount; ++i) _abilityTexts.push_back(FindAbilityRow(i));
    _alarmIcon = _levelupBtn->Node().FindInChildren<AlarmIcon>(engine::Search::All);
}

UpgradeViewBase::AbilityRow UpgradeViewBase::FindAbilityRow(int index) const {
    auto label = [&](const char* role) -> engine::Label& {
        return *GetText(fmt::format("Text/Ability{}{}", role, index));
    };
    // In the order of the fields of `AbilityRow`, so the "Prev" label becomes `now`. Index 0 gives
    // "Text/AbilityName0" to "Text/AbilityMax0", and "Image/Next0" for the arrow.
    return {label("Name"), label("Prev"), label("Next"), label("Max"), *GetImage(fmt::format("Image/Next{}", index))};
}

void UpgradeViewBase::SetLevel(int currentLevel, int maxLevel) {
    _currentLevel = currentLevel;
    _maxLevel = maxLevel;
}

void UpgradeViewBase::SetInfoText(std::string name, std::string description) {
    _viewTexts.At(SelectViewTextType::Name)->SetText(std::move(name));
    _viewTexts.At(SelectViewTextType::Description)->SetText(std::move(description));
}

void UpgradeViewBase::SetUpgradeText(int index, AbilityType abilityCode, float defaultValue, float variableValue,
                                     bool isPercent) {
    // Both values come from the level stored by `SetLevel`, so a raised level has to be stored
    // before this is called again.
    SetAbilityRow(index, TextManager::GetInstance()->GetAbilityText(abilityCode),
                  GetAbilityValueText(defaultValue, variableValue, _currentLevel, _maxLevel, isPercent),
                  GetAbilityValueText(defaultValue, variableValue, _currentLevel + 1, _maxLevel, isPercent));
}

void UpgradeViewBase::SetAbilityRow(int index, std::string name, const std::string& now, std::string next) {
    const AbilityRow& row = _abilityTexts.at(index);
    // The labels for now and next and the arrow share one condition, and the label for the top
    // level has the opposite one, so a row never shows both forms.
    row.now->Node().SetActive(IsBelowMaxLevel());
    row.next->Node().SetActive(IsBelowMaxLevel());
    row.arrow->Node().SetActive(IsBelowMaxLevel());
    row.max->Node().SetActive(!IsBelowMaxLevel());

    row.name->SetText(std::move(name));
    row.now->SetText(now);
    row.next->SetText(std::move(next));
    // The current value goes to two labels, of which one is visible; that is why `now` is copied
    // while the other texts are moved.
    row.max->SetText(now);
}

void UpgradeViewBase::SetCostText(CostType costType, int cost) {
    // Stored even at the top level, where the label shows no price and `ClickUpgrade` stops before
    // reading it.
    _costType = costType;
    _cost = cost;
    engine::Label& price = *_viewTexts.At(SelectViewTextType::Upgrade);
    if (IsBelowMaxLevel()) {
        price.SetText(fmt::format("{}\n<sprite={}>X{}", TextManager::GetInstance()->GetLocalizeText(kUpgradeText),
                                  static_cast<int>(costType), cost));
    } else {
        price.SetText("MAX");
    }
}

void UpgradeViewBase::SetInteractableLevelBtn(bool isInteractable) {
    ButtonExtensions::ChangeColors(*_levelupBtn,
                                   isInteractable ? engine::Color::White() : ColorData::CommonDisableButtonColor);
    // Without `_isUpgradeAlarm` the badge is left as it is, not switched off.
    if (_isUpgradeAlarm) _alarmIcon->SetAlarm(isInteractable);
}

std::string UpgradeViewBase::GetAbilityValueText(float valueDefault, float valueVariable, int level, int maxLevel,
                                                 bool isPercent) {
    // The level is capped, so asking for one above the top repeats the top value. With a default
    // of 5 and 2 per level, level 3 of 10 gives 3 * 2 + 5 = 11, and both 10 and 11 give 25.
    float value = static_cast<float>(std::min(level, maxLevel)) * valueVariable + valueDefault;
    return fmt::format(" +{}{}", engine::FormatDecimal(value), isPercent ? "%" : "");
}

void UpgradeViewBase::ClickBack() {
    if (_interactableAllBtn) OnClickBackBtn.Raise();
}

void UpgradeViewBase::ClickEquip() {
    if (!_interactableAllBtn) return;
    if (_isDisableEquipBtn) {
        OnShowCommonView.Raise(_equipBtn->IsEquip() ? CommonViewType::CantEquip : CommonViewType::CantEquipRelease);
    } else {
        OnClickEquipBtn.Raise();
    }
}

void UpgradeViewBase::ClickUpgrade() {
    if (!_interactableAllBtn) return;
    // The top level is checked before the balance, so a player there is told so and pays nothing.
    if (!IsBelowMaxLevel()) {
        OnShowCommonView.Raise(CommonViewType::MaxLevel);
    } else if (UserData::HasCost(_costType, _cost)) {
        // Paid before the signal, because the owner may answer it with `SetCostText` and replace
        // the price.
        UserData::UsedUserData(_costType, _cost);
        OnClickUpgradeBtn.Raise();
    } else {
        OnShowCommonView.Raise(CostData::GetViewType(_costType));
    }
}
