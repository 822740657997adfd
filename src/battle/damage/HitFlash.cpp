#include "battle/damage/HitFlash.h"

#include "battle/damage/DamagedObject.h"

void HitFlash::Awake() {
    _renderer = Node().Get<engine::Renderer>();
    // A lambda of one pointer lies within the listener, where a member function would lie apart on the heap.
    Node().Get<Tovren::Object::DamagedObject>()->OnDamaged.Connect(*this, [this] { Flash(); });
}

void HitFlash::OnDisable() {
    Show(engine::Material::Normal, engine::Color::White());
}

void HitFlash::Flash() {
    if (!IsLive() || engine::Time::Now() < _nextFlashTime) return;
    _nextFlashTime = engine::Time::Now() + kSecondsBetweenFlashes;
    Show(_material, _tint);
    engine::After(
        *this, kFlashSeconds, [this] { Show(engine::Material::Normal, engine::Color::White()); },
        engine::Clock::Unscaled);
}

void HitFlash::Show(engine::Material material, engine::Color tint) {
    _renderer->SetMaterial(material);
    _renderer->SetTint(tint);
}
