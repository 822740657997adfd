#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Stream.h"

namespace engine {

/// Game time follows `Time::Scale`; unscaled time goes on while the game stands still.
enum class Clock { Game, Unscaled };

namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kStep = 1.0f / kFramesPerSecond;
/// Keeps rounding from making half a second last 31 frames.
inline constexpr double kTolerance = 1e-5;

/// The seconds that this frame lasts.
float Delta(Clock clock = Clock::Game);
/// The seconds since the world began.
double Now(Clock clock = Clock::Game);
std::uint64_t Frame();
float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// For the frame loop: moves the clocks on, and later runs the watches and timers.
void BeginFrame();
void RunWatches();

}  // namespace Time

// Whatever is started during a frame first runs on the next. None of these care whether their
// owner is active; `Component::EachFrame` and `Node::Frames` are the ones that pause.

Subscription After(const Lifetime& owner, float seconds, std::function<void()> action, Clock clock = Clock::Game);
/// First after `seconds`, and at most once a frame.
Subscription Every(const Lifetime& owner, float seconds, std::function<void()> action, Clock clock = Clock::Game);
Subscription NextFrame(const Lifetime& owner, std::function<void()> action);
Subscription EveryFrame(const Lifetime& owner, std::function<void()> action);
/// `EveryFrame`, in the frames in which `isRunning` reads true, until the first in which `alive`, the flag
/// of the object that holds `isRunning`, reads false: then it ends.
Subscription EveryFrameWhile(const Lifetime& owner, SharedFlag alive, const bool& isRunning,
                             std::function<void()> action);

// The same as streams: `co_await Seconds(0.5f);`, `co_await Frames();`.

Stream<> Seconds(float seconds, Clock clock = Clock::Game);
Stream<> Interval(float seconds, Clock clock = Clock::Game);
Stream<> Frames();

}  // namespace engine
