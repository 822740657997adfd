#pragma once

#include <string>
#include <vector>

#include "foundation/records/AbilityType.h"
#include "foundation/records/CostData.h"
#include "screens/views/DefaultUiView.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/buttons/EquipButton.h"

/// An item's detail panel: its name, its abilities now and at the next level, and buttons to upgrade,
/// equip and go back. It takes the price of an upgrade; raising the level is up to its owner, who
/// calls `SetLevel` before the operations that write texts.
class UpgradeViewBase : public DefaultUiView {
public:
    enum class SelectViewTextType { Upgrade, Name, Description, End };

    engine::Signal<> OnClickBackBtn;
    engine::Signal<> OnClickEquipBtn;
    /// Raised once the price has been paid.
    engine::Signal<> OnClickUpgradeBtn;

    bool HasBackButton = true;
    int AbilityCount = 1;

    engine::Task<> Init() override;

    EquipButton& EquipBtn() const { return *_equipBtn; }

    void SetLevel(int currentLevel, int maxLevel);
    void SetInfoText(std::string name, std::string description);
    void SetUpgradeText(int index, AbilityType abilityCode, float defaultValue, float variableValue, bool isPercent);
    void SetCostText(CostType costType, int cost);
    /// Only changes how the upgrade button looks: a click on a grey one says what is lacking.
    void SetInteractableLevelBtn(bool isInteractable);
    /// While false, the three buttons do nothing.
    void InteractableAllBtn(bool interactable) { _interactableAllBtn = interactable; }

    static std::string GetAbilityValueText(float valueDefault, float valueVariable, int level, int maxLevel,
                                           bool isPercent);
    static std::string GetArrowText() { return " <sprite=3, color=#81d2b5> "; }

protected:
    /// The labels of one ability, and the arrow between its two values.
    struct AbilityRow {
        engine::Handle<engine::Label> name;
        engine::Handle<engine::Label> now;
        engine::Handle<engine::Label> next;
        engine::Handle<engine::Label> max;
        engine::Handle<engine::Image> arrow;
    };

    bool IsBelowMaxLevel() const { return _currentLevel < _maxLevel; }
    /// Shows both values in a row, or at the top level only `now`.
    void SetAbilityRow(int index, std::string name, const std::string& now, std::string next);

    engine::OrderedMap<SelectViewTextType, engine::Handle<engine::Label>> _viewTexts;
    std::vector<AbilityRow> _abilityTexts;
    engine::Handle<engine::Button> _levelupBtn;
    engine::Handle<AlarmIcon> _alarmIcon;
    engine::Handle<EquipButton> _equipBtn;
    /// Whether the upgrade button's badge follows its look.
    bool _isUpgradeAlarm = false;
    /// Whether the equip button answers with a refusal.
    bool _isDisableEquipBtn = false;
    bool _interactableAllBtn = true;
    CostType _costType{};
    int _cost = 0;
    int _currentLevel = 0;
    int _maxLevel = 0;

private:
    static constexpr int kUpgradeText = 800;

    AbilityRow FindAbilityRow(int index) const;
    void ClickBack();
    void ClickEquip();
    void ClickUpgrade();

    ENGINE_FIELDS(DefaultUiView, HasBackButton, AbilityCount)
};
