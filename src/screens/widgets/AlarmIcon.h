#pragma once

#include <optional>
#include <vector>

#include "engine/Core.h"

/// A notification badge, which is on while its own node is active.
///
/// Badges form a tree: one that follows others is on while any of them is, so a badge deep inside a
/// screen lights the screen's menu icon, and through it the menu button.
class AlarmIcon : public engine::Component {
public:
    /// Both are raised by every call, also when the badge does not change.
    engine::Signal<> OnEnableAlram;
    engine::Signal<> OnDisableAlarm;

    void EnableAlarm();
    void DisableAlarm();
    /// `EnableAlarm` or `DisableAlarm`.
    void SetAlarm(bool isOn);

    /// Follows every badge below `root`, active or not, in place of those followed so far.
    void SetChildAlarmTransform(engine::Node& root);
    /// Also follows the first active badge below `root`.
    void AddChildAlarm(engine::Node& root);
    /// Switches on or off to match the followed badges. A badge that never had any is left alone.
    void CheckChildAlarm();
    /// Stops listening to the followed badges. They still count in `CheckChildAlarm`.
    void ClearChildAlarm();

private:
    void Awake() override;
    void LateUpdate() override;
    void Follow(AlarmIcon& child);

    std::optional<std::vector<engine::Handle<AlarmIcon>>> _childAlarms;
    engine::Lifetime _following;
    engine::Vec2 _defaultLocalScale{1.0f};
};
