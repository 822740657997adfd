#pragma once

#include <string>
#include <vector>

#include "foundation/sound/AudioManager.h"

/// The sound channels that share a volume slider and a mute button in the settings.
struct SoundGroup {
    /// Of `UserData::FloatData`: from 0 to 1.
    std::string levelKey;
    /// Of `UserData::IntData`: 1 unless muted.
    std::string onKey;
    std::vector<AudioSourceType> channels;

    static const SoundGroup& Music();
    static const SoundGroup& Effects();

    bool IsOn() const;
    float Level() const;
    void SetVolume(bool isOn, float level) const;
    /// Gives the channels the volume that the player has chosen, as after a fade.
    void RestoreVolume() const { SetVolume(IsOn(), Level()); }
};
