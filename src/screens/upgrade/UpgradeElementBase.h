#pragma once

#include "foundation/records/CostData.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/AlarmIcon.h"

/// A row whose badge, if it has one, is lit while the player can afford the row's price.
class UpgradeElementBase : public DefaultElement {
public:
    void Init() override;

    void SetCost(CostType costType, int costValue);
    void EnableAlarm();
    /// The badge stays off until the next `SetCost`.
    void DisableAlarm();
    /// Stops following the balance.
    void DisposeUserDataSubscribe() { _userdataDisposable.End(); }

protected:
    CostType _costType{};
    int _costValue = 0;
    engine::Handle<AlarmIcon> _alarmIcon;

private:
    engine::Subscription _userdataDisposable;
};
