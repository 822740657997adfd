#include "services/device/Vibrator.h"

#include "platform/Device.h"

namespace {

struct Switch {
    bool isOn = false;
};

/// Milliseconds off and on in turn.
std::vector<int> PatternOf(VibrateIntensityTag tag) {
    switch (tag) {
        case VibrateIntensityTag::Weak_Short: return {3, 5, 3, 5, 3, 5};
        case VibrateIntensityTag::Weak_Long: return {1, 50, 1, 50, 1, 50};
        case VibrateIntensityTag::Strong_Short: return {0, 500};
        case VibrateIntensityTag::Strong_Long: return {0, 1000};
        default: return {};
    }
}

}  // namespace

bool Vibrator::IsOn() {
    return engine::Global<Switch>().isOn;
}

void Vibrator::SetIsOn(bool isOn) {
    engine::Global<Switch>().isOn = isOn;
}

void Vibrator::Vibrate(VibrateIntensityTag intensityTag) {
    const std::vector<int> pattern = PatternOf(intensityTag);
    if (IsOn() && !pattern.empty()) platform::Device::Vibrate(pattern);
}
