/*
 * Owns the OpenAL device and context and one buffer for each clip name that has been played.
 * `Open` makes the context current, which the other OpenAL calls depend on; `BufferOf` then fills
 * buffers as players ask for them.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// With no sound card the libraries below OpenAL fill standard error with their search for one.
ALCdevice* OpenDeviceQuietly() {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // File descriptor 2 belongs to the whole process, so anything written to standard error during
    // the device search is lost too, until the saved descriptor is put back.
    if (original >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (original >= 0) dup2(original, STDERR_FILENO);
    for (int descriptor : {original, nowhere})
        if (descriptor >= 0) close(descriptor);
    return device;
}

}  // namespace

AudioOutput& AudioOutput::Get() {
    return Global<AudioOutput>();
}

AudioOutput::~AudioOutput() {
    if (IsOpen()) {
        // Buffers go while their context is still current; the context must then be released
        // before it is destroyed, and the device closed last.
        for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

bool AudioOutput::Open() {
    // Each step is skipped if it has already succeeded, so a repeated call keeps the device and
    // context and retries only what failed.
    if (!_device) _device = OpenDeviceQuietly();
    if (_device && !_context) _context = alcCreateContext(_device, nullptr);
    if (IsOpen()) {
        alcMakeContextCurrent(_context);
    } else {
        Log("No sound card: running silent");
    }
    return IsOpen();
}

unsigned AudioOutput::BufferOf(AudioClip clip) {
    // One lookup both finds and reserves the entry, so a clip is decoded and uploaded only on its
    // first use.
    auto [entry, isNew] = _buffers.try_emplace(clip.Name());
    if (isNew) {
        const AudioClip::Samples samples = clip.TakeSamples();
        alGenBuffers(1, &entry->second);
        // OpenAL copies the samples, so the local vector may go afterwards.
        alBufferData(entry->second, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.interleaved.data(),
                     static_cast<ALsizei>(samples.interleaved.size() * sizeof(std::int16_t)), samples.rate);
    }
    return entry->second;
}

}  // namespace engine
