#pragma once

#include <optional>
#include <string>

#include "engine/Core.h"
#include "engine/ui/Label.h"

class AirplaneBase;
class HealthComponent;
class Player;

/// Shows a number of its parent object in the label on its own node. It hides itself without
/// `--debug-panel`, and shows nothing while the parent lacks what it reads.
class DebugReadout : public engine::Component {
public:
    /// With `--debug-panel`, gives an object the readouts that suit it, unless it has them already.
    static void AttachTo(engine::Node& object);

protected:
    void Start() override;
    virtual std::optional<float> Number() const = 0;
    virtual std::string Format(float number) const;

private:
    void Update() override;

    engine::Handle<engine::Label> _text;
    std::optional<float> _shown;
    bool _isDebug = true;

    ENGINE_FIELDS(Component, _isDebug)
};

/// The ship's researched damage.
class DebugAirplaneDamageTextView : public DebugReadout {
private:
    void Start() override;
    std::optional<float> Number() const override;

    engine::Handle<AirplaneBase> _airplane;
};

/// The hit points of anything that has them.
class DebugHpTextView : public DebugReadout {
private:
    void Start() override;
    std::optional<float> Number() const override;
    std::string Format(float number) const override;

    engine::Handle<HealthComponent> _hpComp;
};

/// A fighter's damage.
class DebugPlayerDamageTextView : public DebugReadout {
private:
    void Start() override;
    std::optional<float> Number() const override;

    engine::Handle<Player> _airplane;
};
