/*
 * Ties two sets of audio channels to a stored level and a stored on flag each, and turns that pair
 * into the volume the channels get.
 */
#include "screens/settings/SoundGroup.h"

#include "foundation/player/UserData.h"

const SoundGroup& SoundGroup::Music() {
    using enum AudioSourceType;
    // Built on the first call and shared from then on, so a caller may keep the reference.
    static const SoundGroup group{UserKeys::kBgVolumn, UserKeys::kBgVolumeOn, {Background, Background2}};
    return group;
}

const SoundGroup& SoundGroup::Effects() {
    using enum AudioSourceType;
    static const SoundGroup group{UserKeys::kEffectVolumn,
                                  UserKeys::kEffectVolumeOn,
                                  {Effect1, Effect2, Effect3, Effect4, LowEffect1, LowEffect2}};
    return group;
}

bool SoundGroup::IsOn() const {
    return UserData::IntData().GetValue(onKey) == 1;
}

float SoundGroup::Level() const {
    return UserData::FloatData().GetValue(levelKey);
}

void SoundGroup::SetVolume(bool isOn, float level) const {
    // Muting sends 0 and leaves the stored level alone; when on at level 0.5, each channel gets
    // half of `DefaultVolumn`.
    for (AudioSourceType channel : channels)
        AudioManager::GetInstance()->SetVolumn(channel, isOn ? AudioManager::DefaultVolumn * level : 0.0f);
}
