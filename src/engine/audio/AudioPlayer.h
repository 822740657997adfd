#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time. Whether it is playing follows the frames' unscaled time, so the
/// answer is the same with or without a sound card.
class AudioPlayer : public Component {
public:
    AudioClip Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(AudioClip clip);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// From the start. A clip that is still being decoded is waited for.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _state == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    void ApplySettings() const;

    AudioClip _clip;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    State _state = State::Stopped;
    float _playedSeconds = 0.0f;
    /// The OpenAL source; 0 until something has been played on an open output.
    unsigned _source = 0;

    ENGINE_FIELDS(Component, _clip, _loop, _volume, _pitch)
};

}  // namespace engine
