#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/draw/Painter.h"
#include "engine/draw/rig/Rig.h"

namespace engine {

struct RigClip;

/// Plays a rig's clips, one at a time. Advancing only keeps time; a pose is worked out when it is drawn.
/// Naming a skin or clip that the rig lacks logs an error and changes nothing.
class RigPlayer {
public:
    /// Raised with the clip's name at the end of each pass, also of a looping clip.
    Signal<const std::string&> OnComplete;

    /// Starts over, with the first skin and no clip.
    void SetRig(Rig rig);

    bool HasSkin(std::string_view name) const;
    void SetSkin(std::string_view name);

    bool HasClip(std::string_view name) const;
    /// Plays from the start and drops what was queued. A clip that does not loop keeps its last pose.
    void Play(std::string_view name, bool loop);
    /// Plays `delay` seconds after the clip before it began; with no delay, when that ends a pass.
    void Queue(std::string_view name, bool loop, float delay = 0.0f);
    /// Back to the pose at rest.
    void Stop();
    /// Empty when there is none.
    std::string_view Clip() const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    void Advance(float seconds);

    void Draw(Painter& painter, const Transform& transform, const Paint& paint) const;

private:
    struct Playback {
        const RigClip* clip = nullptr;
        bool loop = false;
        /// The seconds since it began.
        double time = 0.0;

        /// The moment of the clip that is shown.
        float ClipTime() const;
        /// How many passes have ended.
        double Passes() const;
    };

    struct Queued {
        Playback playback;
        float delay = 0.0f;
    };

    const RigClip* RequireClip(std::string_view name) const;
    void Begin(const Playback& playback);

    Rig _rig;
    std::size_t _skin = 0;
    float _timeScale = 1.0f;
    Playback _current;
    /// The loop that `_current` cut short, which it blends out of.
    Playback _previous;
    std::vector<Queued> _queue;
};

}  // namespace engine
