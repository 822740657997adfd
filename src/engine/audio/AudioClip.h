#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace engine {

/// One baked sound. Cheap to pass around; it is only decoded when there is something to play it on.
class AudioClip {
public:
    struct Samples {
        int channels = 1;
        int rate = 1;
        std::vector<std::int16_t> interleaved;
    };

    /// Every sound carries this label.
    static constexpr std::string_view kLabel = "Sound";

    AudioClip() = default;

    /// By the file's name without its extension. Empty when there is none.
    static AudioClip Find(std::string_view name);
    static std::vector<AudioClip> WithLabel(std::string_view label);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    /// In seconds.
    float Length() const;

    /// Starts decoding in the background, when the audio output is open.
    void Prefetch() const;
    /// Waits for the decoding and hands over its result.
    Samples TakeSamples() const;

private:
    struct Data;
    struct Library;

    explicit AudioClip(Data* data) : _data(data) {}

    Data* _data = nullptr;
};

void ReadValue(const Json& json, AudioClip& value, const ReadContext& context);

}  // namespace engine
