/*
 * Switches a badge's node on and off and passes the change up to the badges that follow it. A
 * follower turns on at once when a child does, but when a child turns off it looks at all of its
 * children again. Every change goes through `EnableAlarm` or `DisableAlarm`, whose signals carry
 * it one level further up.
 */
#include "screens/widgets/AlarmIcon.h"

#include <algorithm>

void AlarmIcon::Awake() {
    _defaultLocalScale = Node().LocalScale();
}

void AlarmIcon::LateUpdate() {
    // Computed from the stored scale each time, so it does not build up. A parent at 1.5 and a
    // badge authored at 0.5 give 0.75 in every frame.
    if (const engine::Node* parent = Node().Parent()) Node().SetLocalScale(parent->LocalScale() * _defaultLocalScale);
}

void AlarmIcon::EnableAlarm() {
    Node().SetActive(true);
    OnEnableAlram.Raise();
}

void AlarmIcon::DisableAlarm() {
    // The node goes off before the signal, because followers answer it by reading `IsActive`.
    Node().SetActive(false);
    OnDisableAlarm.Raise();
}

void AlarmIcon::SetAlarm(bool isOn) {
    if (isOn) {
        EnableAlarm();
    } else {
        DisableAlarm();
    }
}

void AlarmIcon::SetChildAlarmTransform(engine::Node& root) {
    ClearChildAlarm();
    _childAlarms.emplace();
    // `root` may contain this badge itself. Following itself, it would answer its own signal by
    // raising it again, without end.
    for (const auto& child : root.FindAllInChildren<AlarmIcon>(engine::Search::All))
        if (child.Get() != this) Follow(*child);
    CheckChildAlarm();
}

void AlarmIcon::AddChildAlarm(engine::Node& root) {
    auto child = root.FindInChildren<AlarmIcon>();
    if (!child || child.Get() == this) return;
    if (!_childAlarms) _childAlarms.emplace();
    Follow(*child);
    CheckChildAlarm();
}

void AlarmIcon::CheckChildAlarm() {
    // No list means it never followed anything. An empty list is different: it switches the badge
    // off.
    if (!_childAlarms) return;
    // Badges destroyed since then leave empty handles, which must go before the next line
    // dereferences them.
    std::erase_if(*_childAlarms, [](const auto& child) { return !child; });
    SetAlarm(std::ranges::any_of(*_childAlarms, [](const auto& child) { return child->Node().IsActive(); }));
}

void AlarmIcon::ClearChildAlarm() {
    _following.EndAll();
}

void AlarmIcon::Follow(AlarmIcon& child) {
    child.OnEnableAlram.Connect(_following, [this] { EnableAlarm(); });
    // One child going off is not enough to go dark: with two lit, the badge stays on until the
    // second goes off too.
    child.OnDisableAlarm.Connect(_following, [this] { CheckChildAlarm(); });
    _childAlarms->emplace_back(child);
}
