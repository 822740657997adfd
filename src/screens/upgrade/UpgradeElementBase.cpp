/*
 * Finds a row's badge and sets it again whenever the balance that pays the row's price changes.
 */
#include "screens/upgrade/UpgradeElementBase.h"

#include "foundation/player/UserData.h"

void UpgradeElementBase::Init() {
    DefaultElement::Init();
    _alarmIcon = Node().FindInChildren<AlarmIcon>(engine::Search::All);
}

void UpgradeElementBase::SetCost(CostType costType, int costValue) {
    _costType = costType;
    _costValue = costValue;
    // A row without a badge still keeps its price, but has nothing to light and so follows no
    // balance.
    if (!_alarmIcon) return;
    _userdataDisposable = UserData::IntData().SubscribeValue(*this, UserData::GetCostKey(costType), [this] {
        _alarmIcon->SetAlarm(UserData::HasCost(_costType, _costValue));
    });
}

void UpgradeElementBase::EnableAlarm() {
    _alarmIcon->EnableAlarm();
}

void UpgradeElementBase::DisableAlarm() {
    // Ended first, or a later change of the balance could light the badge again.
    DisposeUserDataSubscribe();
    _alarmIcon->DisableAlarm();
}
