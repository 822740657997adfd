/*
 * Creates a player node for each channel, then loads the clips into a map by name, from which Play
 * picks what a channel plays. Volume and pitch belong to the channel and not to the clip, so they
 * carry over from one sound to the next until something resets them. Pausing marks the channels it
 * has interrupted, and resuming goes by those marks.
 */
#include "foundation/sound/AudioManager.h"

#include "engine/World.h"
#include "foundation/framework/AddressableAssetLoader.h"

engine::Task<> AudioManager::Init() {
    // Loading twice would create a second set of player nodes and connect the pause handler again,
    // so a load that is running or finished is kept.
    if (!_init.IsRunning() && !_init.IsFinished()) _init = Load();
    return _init;
}

engine::Task<> AudioManager::Load() {
    // A channel's place in the array is its enumerator's value, which GetAduioSource relies on.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const std::string name(engine::EnumName(static_cast<AudioSourceType>(i)));
        _channels[i].player = engine::Node::Create(name, &Node()).Add<engine::AudioPlayer>();
    }
    // Connected once the players exist but before the wait for the clips, so a pause during
    // loading is handled too.
    engine::Application::OnPause().Connect(*this, [this](bool isPaused) { isPaused ? Pause() : UnPause(); });

    AddressableAssetLoader<engine::AudioClip> loader;
    const std::string label(engine::AudioClip::kLabel);
    co_await loader.LoadAssets(label);
    // When two clips share a name, the later one replaces the earlier.
    for (const engine::AudioClip& clip : loader.GetValues()) _audioClip[clip.Name()] = clip;
    ResetVolumn();
}

engine::AudioPlayer& AudioManager::GetAduioSource(AudioSourceType type) const {
    return *_channels.at(static_cast<std::size_t>(type)).player;
}

void AudioManager::Play(AudioSourceType audiosrcType, std::string_view name, bool loop) {
    // A hit's sound is played by name for each of the hundreds of hits a second, nearly always the one before.
    if (_lastPlayed == _audioClip.end() || _lastPlayed->first != name) _lastPlayed = _audioClip.find(name);
    const auto clip = _lastPlayed;
    // Returns before the channel is touched. The iterator stays at the end after a miss, so the
    // next call searches again.
    if (clip == _audioClip.end()) return engine::LogError("Not found sound : {}", name);
    engine::AudioPlayer& player = GetAduioSource(audiosrcType);
    player.SetClip(clip->second);
    player.SetLooping(loop);
    player.Play();
}

void AudioManager::Stop(AudioSourceType audiosrcType) {
    GetAduioSource(audiosrcType).Stop();
}

void AudioManager::AllAudioStop() {
    for (const Channel& channel : _channels) channel.player->Stop();
}

bool AudioManager::IsPlaying(AudioSourceType srcType) const {
    return GetAduioSource(srcType).IsPlaying();
}

bool AudioManager::IsPlaying(AudioSourceType sourceType, std::string_view name) const {
    return IsPlaying(sourceType) && GetAduioSource(sourceType).Clip().Name() == name;
}

// Play does not touch the volume, so a faded channel stays silent until SetVolumn or a reset
// raises it.
engine::Tween AudioManager::DOFade(AudioSourceType audioSrcType) {
    engine::AudioPlayer& player = GetAduioSource(audioSrcType);
    return engine::tween::Value(
        player, [&player] { return player.Volume(); }, [&player](float volume) { player.SetVolume(volume); }, 0.0f,
        kFadeSeconds);
}

void AudioManager::SetVolumn(float volumn) {
    for (const Channel& channel : _channels) channel.player->SetVolume(volumn);
}

void AudioManager::SetVolumn(AudioSourceType type, float volumn) {
    GetAduioSource(type).SetVolume(volumn);
}

void AudioManager::ResetVolume(AudioSourceType type) {
    SetVolumn(type, DefaultVolumn);
}

void AudioManager::ResetVolumn() {
    using Type = AudioSourceType;
    for (Type type : {Type::Effect1, Type::Effect2, Type::Effect3, Type::Effect4, Type::Background, Type::Background2})
        ResetVolume(type);
    // Type::HighVolumn and Type::LowVolumn are channels, while the bare names are the levels 1.0
    // and 0.05.
    SetVolumn(Type::HighVolumn, HighVolumn);
    SetVolumn(Type::LowVolumn, LowVolumn);
}

void AudioManager::SetPitch(AudioSourceType type, float pitchValue) {
    engine::AudioPlayer& player = GetAduioSource(type);
    engine::Subscription& watch = _channels[static_cast<std::size_t>(type)].pitchWatch;
    // A watch that is running already holds the pitch from before the first change.
    if (!watch.IsActive()) {
        const auto silence = engine::Frames().Where([&player] { return !player.IsPlaying(); }).First();
        // The pitch is copied now, before the change below. Going from 1 to 1.2 and then to 1.5
        // during one sound keeps a single watch that holds 1, so 1 is what comes back.
        watch = silence.Connect(player, [&player, pitch = player.Pitch()] { player.SetPitch(pitch); });
    }
    player.SetPitch(pitchValue);
}

void AudioManager::Pause() {
    for (Channel& channel : _channels) {
        // Silent channels get no mark, otherwise UnPause would act on sounds that were not
        // playing.
        if (!channel.player->IsPlaying()) continue;
        channel.player->Pause();
        channel.isPaused = true;
    }
}

void AudioManager::UnPause() {
    // Reading a mark also clears it, so a second call in a row resumes nothing.
    for (Channel& channel : _channels)
        if (std::exchange(channel.isPaused, false)) channel.player->UnPause();
}
