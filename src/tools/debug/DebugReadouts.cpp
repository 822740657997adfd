#include "tools/debug/DebugReadouts.h"

#include "battle/damage/HealthComponent.h"
#include "battle/ship/AirplaneBase.h"
#include "garage/fighters/Player.h"
#include "platform/Settings.h"

namespace {

template <class Source>
engine::Handle<Source> OnParentOf(const engine::Node& node) {
    return node.Parent() ? node.Parent()->Get<Source>() : nullptr;
}

}  // namespace

void DebugReadout::AttachTo(engine::Node& object) {
    if (!platform::CurrentSettings().debugPanel || object.FindInChildren<DebugReadout>(engine::Search::All)) return;
    if (object.Get<HealthComponent>()) engine::Template::Find("tools/HpReadout").Instantiate(&object);
    if (object.Get<AirplaneBase>()) engine::Template::Find("tools/ShipDamageReadout").Instantiate(&object);
    if (object.Get<Player>()) engine::Template::Find("tools/FighterDamageReadout").Instantiate(&object);
}

void DebugReadout::Start() {
    _text = Node().Get<engine::Label>();
    Node().SetActive(_isDebug && platform::CurrentSettings().debugPanel);
}

std::string DebugReadout::Format(float number) const {
    return "Dmg : " + engine::FormatFloat(number);
}

void DebugReadout::Update() {
    const std::optional<float> number = Number();
    if (!_text || !number || number == _shown) return;
    _shown = number;
    _text->SetText(Format(*number));
}

void DebugAirplaneDamageTextView::Start() {
    _airplane = OnParentOf<AirplaneBase>(Node());
    DebugReadout::Start();
}

std::optional<float> DebugAirplaneDamageTextView::Number() const {
    return _airplane ? std::optional(_airplane->Data.damage) : std::nullopt;
}

void DebugHpTextView::Start() {
    _hpComp = OnParentOf<HealthComponent>(Node());
    DebugReadout::Start();
}

std::optional<float> DebugHpTextView::Number() const {
    return _hpComp ? std::optional(_hpComp->Hp()) : std::nullopt;
}

std::string DebugHpTextView::Format(float number) const {
    return fmt::format("{:.1f}", number);
}

void DebugPlayerDamageTextView::Start() {
    _airplane = OnParentOf<Player>(Node());
    DebugReadout::Start();
}

std::optional<float> DebugPlayerDamageTextView::Number() const {
    return _airplane ? std::optional(_airplane->Damage) : std::nullopt;
}
