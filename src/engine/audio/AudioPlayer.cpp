/*
 * Plays a clip through an OpenAL source while keeping its own record of state and elapsed time.
 * `Play` sets that record before it looks for an output, and `Update` advances it, so the answer
 * of `IsPlaying` never comes from OpenAL. The setters store their value and pass it on through
 * `ApplySettings`, which does nothing until a source exists.
 */
#include "engine/audio/AudioPlayer.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

namespace engine {

void AudioPlayer::SetClip(AudioClip clip) {
    Stop();
    _clip = clip;
}

void AudioPlayer::SetLooping(bool loop) {
    _loop = loop;
    ApplySettings();
}

void AudioPlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioPlayer::SetPitch(float pitch) {
    _pitch = pitch;
    ApplySettings();
}

void AudioPlayer::Play() {
    // Stopping first also detaches a running source from its old sound, as OpenAL refuses a new
    // buffer on a playing or paused source.
    Stop();
    if (!_clip) return;
    _state = State::Playing;
    _playedSeconds = 0.0f;

    AudioOutput& output = AudioOutput::Get();
    if (!output.IsOpen()) return;
    if (!_source) alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(output.BufferOf(_clip)));
    // Settings made before the source existed reach it here.
    ApplySettings();
    alSourcePlay(_source);
}

void AudioPlayer::Stop() {
    _state = State::Stopped;
    if (_source) alSourceStop(_source);
}

void AudioPlayer::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    if (_source) alSourcePause(_source);
}

void AudioPlayer::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (!_source) return;
    // A source that had already run out would start over.
    ALint sourceState = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &sourceState);
    if (sourceState == AL_PAUSED) alSourcePlay(_source);
}

void AudioPlayer::Update() {
    // A looping clip has no end, so its time is not counted.
    if (!IsPlaying() || _loop) return;
    // Pitch changes the speed as well: a 3 s clip at pitch 2 counts as finished after 1.5 s.
    _playedSeconds += Time::Delta(Clock::Unscaled) * _pitch;
    if (_playedSeconds >= _clip.Length()) _state = State::Stopped;
}

void AudioPlayer::OnDestroy() {
    if (_source) alDeleteSources(1, &_source);
    _source = 0;
}

void AudioPlayer::ApplySettings() const {
    if (!_source) return;
    alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcef(_source, AL_GAIN, _volume);
    alSourcef(_source, AL_PITCH, _pitch);
}

}  // namespace engine
