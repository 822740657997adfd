#pragma once

#include <AL/alc.h>

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The sound card. Until it is opened, and when there is none, the game runs exactly the same but silent.
class AudioOutput {
public:
    static AudioOutput& Get();

    ~AudioOutput();

    /// False when there is nothing to play on.
    bool Open();
    bool IsOpen() const { return _context != nullptr; }

    /// Whether the clip will have to be decoded before it can be heard.
    bool Lacks(AudioClip clip) const { return IsOpen() && !_buffers.contains(clip.Name()); }
    /// The clip's OpenAL buffer. The output must be open.
    unsigned BufferOf(AudioClip clip);

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::string, unsigned> _buffers;
};

}  // namespace engine
