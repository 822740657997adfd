#pragma once

enum class VibrateIntensityTag { Weak_Short, Weak_Long, Strong_Short, Strong_Long, End };

/// The device's vibration, behind the player's switch.
class Vibrator {
public:
    /// Off until the settings screen says otherwise.
    static bool IsOn();
    static void SetIsOn(bool isOn);

    static void Vibrate(VibrateIntensityTag intensityTag);
};
