#include "engine/audio/AudioOutput.h"

#include <AL/al.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {

AudioOutput& AudioOutput::Get() {
    return Global<AudioOutput>();
}

AudioOutput::~AudioOutput() {
    if (IsOpen()) {
        for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

bool AudioOutput::Open() {
    if (!_device) _device = alcOpenDevice(nullptr);
    if (_device && !_context) _context = alcCreateContext(_device, nullptr);
    if (IsOpen()) {
        alcMakeContextCurrent(_context);
    } else {
        Log("No sound card: running silent");
    }
    return IsOpen();
}

unsigned AudioOutput::BufferOf(AudioClip clip) {
    auto [entry, isNew] = _buffers.try_emplace(clip.Name());
    if (isNew) {
        const AudioClip::Samples samples = clip.TakeSamples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.interleaved.data(),
                     static_cast<ALsizei>(samples.interleaved.size() * sizeof(std::int16_t)), samples.rate);
    }
    return entry->second;
}

}  // namespace engine
