/*
 * Indexes the sounds on first use and decodes them on demand. The library reads only each file's
 * header, for its length; the samples come later, from a background task begun by `Prefetch` or
 * directly in `TakeSamples`. An `AudioClip` is just a pointer into the library's map.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <future>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Global.h"

namespace engine {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

AudioClip::Samples Decode(const std::filesystem::path& path) {
    SF_INFO info{};
    const SoundFile file(sf_open(path.c_str(), SFM_READ, &info), &sf_close);
    // A file that cannot be opened yields no samples, with the default channel count and rate of
    // 1.
    if (!file) return {};
    AudioClip::Samples samples{info.channels, info.samplerate, std::vector<std::int16_t>(info.frames * info.channels)};
    sf_readf_short(file.get(), samples.interleaved.data(), info.frames);
    return samples;
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    std::filesystem::path path;
    float length = 0.0f;
    // Valid from `Prefetch` until `TakeSamples` collects the result. Since it comes from
    // `std::async`, destroying it waits for a decode that is still running.
    std::future<Samples> decoding;
};

struct AudioClip::Library {
    Library() {
        // Where both formats share a name, the ".wav" entry replaces the ".ogg" one, as it is
        // added later.
        for (const char* extension : {".ogg", ".wav"})
            for (const std::string& name : ListAssets("sounds", extension))
                Add(name, AssetFolder() / "sounds" / (name + extension));
    }

    void Add(const std::string& name, const std::filesystem::path& path) {
        SF_INFO info{};
        // Unreadable files are left out, so `Find` gives an empty clip for them. The length is
        // frames over rate: 44100 frames at 22050 Hz last 2 s.
        if (SoundFile(sf_open(path.c_str(), SFM_READ, &info), &sf_close))
            clips[name] = {name, path, static_cast<float>(info.frames) / static_cast<float>(info.samplerate)};
    }

    // Clips point at these values, which works because a `std::map` does not move its elements
    // when it grows.
    std::map<std::string, Data, std::less<>> clips;
};

AudioClip AudioClip::Find(std::string_view name) {
    auto& clips = Global<Library>().clips;
    auto found = clips.find(name);
    return AudioClip(found == clips.end() ? nullptr : &found->second);
}

std::vector<AudioClip> AudioClip::WithLabel(std::string_view label) {
    std::vector<AudioClip> clips;
    if (label == kLabel)
        for (auto& [name, data] : Global<Library>().clips) clips.push_back(AudioClip(&data));
    return clips;
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return _data ? _data->name : kNone;
}

float AudioClip::Length() const {
    return _data ? _data->length : 0.0f;
}

void AudioClip::Prefetch() const {
    if (_data && !_data->decoding.valid() && AudioOutput::Get().Lacks(*this))
        _data->decoding = std::async(std::launch::async, Decode, _data->path);
}

AudioClip::Samples AudioClip::TakeSamples() const {
    if (!_data) return {};
    // `get` empties the future, so a second call decodes the file again on the calling thread.
    return _data->decoding.valid() ? _data->decoding.get() : Decode(_data->path);
}

void ReadValue(const Json& json, AudioClip& value, const ReadContext&) {
    value = RequireAsset<AudioClip>(json, "sound");
}

}  // namespace engine
