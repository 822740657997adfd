/*
 * Connects the hit point signals of its own node to a gauge below it, so that neither needs to
 * know the other. If either is missing it logs which one and connects nothing.
 */
#include "screens/widgets/gauges/HpGageConnectionElement.h"

#include "screens/widgets/gauges/HealthEvents.h"

void HpGageConnectionElement::Awake() {
    _gage = Node().FindInChildren<TwoColorGage>(engine::Search::All);
    auto health = Node().Get<HealthEvents>();
    if (!_gage || !health) {
        engine::LogError("gage or health is null");
        engine::LogError("gage is null ? : {}", _gage ? "False" : "True");
        engine::LogError("health is null ? : {}", health ? "False" : "True");
        return;
    }
    // The maximum goes first, so that the value is measured against the new one and the bar starts
    // full.
    health->OnSetupHp.Connect(*this, [this](float hp) {
        _gage->SetMaxValue(hp);
        _gage->SetGage(hp);
    });
    health->OnChangeHp.Connect(*this, [this](float hp) { _gage->SetGage(hp); });
    health->OnUpdateMaxHp.Connect(*this, [this](float hp) { _gage->SetMaxValue(hp); });
}
