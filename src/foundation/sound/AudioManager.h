#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "foundation/framework/SingletonBase.h"

enum class AudioSourceType {
    Effect1,
    Effect2,
    Effect3,
    Effect4,
    LowEffect1,
    LowEffect2,
    LowVolumn,
    LowVolumn2,
    HighVolumn,
    Background,
    Background2,
    End,
};

/// The game's sound channels, each of which plays one clip at a time. They pause with the application.
/// Every operation needs a finished `Init`.
class AudioManager : public SingletonBase<AudioManager> {
public:
    static constexpr float DefaultVolumn = 0.5f;
    static constexpr float LowVolumn = 0.05f;
    static constexpr float LowVolumn2 = 0.3f;
    static constexpr float HighVolumn = 1.0f;

    /// Later calls give the task of the first.
    engine::Task<> Init();

    /// Replaces what the channel played. An unknown name is logged and changes nothing.
    void Play(AudioSourceType audiosrcType, std::string_view name, bool loop);
    void Stop(AudioSourceType audiosrcType);
    void AllAudioStop();
    bool IsPlaying(AudioSourceType srcType) const;
    bool IsPlaying(AudioSourceType sourceType, std::string_view name) const;

    /// Fades the volume to 0, where it stays.
    engine::Tween DOFade(AudioSourceType audioSrcType);
    void SetVolumn(float volumn);
    void SetVolumn(AudioSourceType type, float volumn);
    /// To `DefaultVolumn`, whatever the player's settings are.
    void ResetVolume(AudioSourceType type);
    /// Leaves `LowEffect1`, `LowEffect2` and `LowVolumn2` as they are.
    void ResetVolumn();
    /// Until the channel falls silent.
    void SetPitch(AudioSourceType type, float pitchValue);

    void Pause();
    /// Resumes the channels that `Pause` found playing.
    void UnPause();

    engine::AudioPlayer& GetAduioSource(AudioSourceType type) const;

private:
    static constexpr float kFadeSeconds = 0.5f;

    struct Channel {
        engine::Handle<engine::AudioPlayer> player;
        bool isPaused = false;
        engine::Subscription pitchWatch;
    };

    engine::Task<> Load();

    std::array<Channel, static_cast<std::size_t>(AudioSourceType::End)> _channels;
    std::map<std::string, engine::AudioClip, std::less<>> _audioClip;
    /// The clip that `Play` found last, or the end; the map only grows, which leaves it in place.
    std::map<std::string, engine::AudioClip, std::less<>>::const_iterator _lastPlayed = _audioClip.end();
    engine::Task<> _init;
};
