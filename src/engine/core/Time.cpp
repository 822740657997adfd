#include "engine/core/Time.h"

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/ListenerList.h"

namespace engine {

namespace {

struct Watch : Link {
    std::function<void()> action;
    std::uint64_t startFrame = 0;
    Clock clock = Clock::Game;
    double period = 0.0;
    double elapsed = 0.0;
    bool repeats = false;
};

struct Clocks {
    std::uint64_t frame = 0;
    float scale = 1.0f;
    float delta = Time::kStep;
    double now = 0.0;
    ListenerList watches;
};

Subscription AddWatch(const Lifetime& owner, float period, bool repeats, Clock clock, std::function<void()> action) {
    auto watch = std::make_shared<Watch>();
    watch->action = std::move(action);
    watch->startFrame = Time::Frame();
    watch->clock = clock;
    watch->period = period;
    watch->repeats = repeats;
    return Global<Clocks>().watches.Add(owner, std::move(watch));
}

Stream<> WatchStream(float period, bool repeats, Clock clock) {
    return Stream<>(
        [=](Scope& scope, Stream<>::Sink sink) { AddWatch(scope.Inner(), period, repeats, clock, std::move(sink)); });
}

}  // namespace

float Time::Delta(Clock clock) {
    return clock == Clock::Game ? Global<Clocks>().delta : kStep;
}

double Time::Now(Clock clock) {
    return clock == Clock::Game ? Global<Clocks>().now : static_cast<double>(Frame()) / kFramesPerSecond;
}

std::uint64_t Time::Frame() {
    return Global<Clocks>().frame;
}

float Time::Scale() {
    return Global<Clocks>().scale;
}

void Time::SetScale(float scale) {
    Global<Clocks>().scale = scale;
}

void Time::BeginFrame() {
    Clocks& clocks = Global<Clocks>();
    ++clocks.frame;
    clocks.delta = kStep * clocks.scale;
    clocks.now += clocks.delta;
}

void Time::RunWatches() {
    Clocks& clocks = Global<Clocks>();
    clocks.watches.ForEach<Watch>([&clocks](Watch& watch) {
        if (watch.startFrame == clocks.frame) return;
        watch.elapsed += watch.clock == Clock::Game ? clocks.delta : kStep;
        if (watch.elapsed + Time::kTolerance < watch.period) return;
        watch.elapsed -= watch.period;
        Guarded(watch.action);
        // Only now, since a stream's scope goes with its last link and the action still needs it.
        if (!watch.repeats) watch.End();
    });
}

Subscription After(const Lifetime& owner, float seconds, std::function<void()> action, Clock clock) {
    return AddWatch(owner, seconds, false, clock, std::move(action));
}

Subscription detail::After(const Lifetime& owner, float seconds, std::function<void()> action) {
    return engine::After(owner, seconds, std::move(action));
}

Subscription Every(const Lifetime& owner, float seconds, std::function<void()> action, Clock clock) {
    return AddWatch(owner, seconds, true, clock, std::move(action));
}

Subscription NextFrame(const Lifetime& owner, std::function<void()> action) {
    return After(owner, 0.0f, std::move(action));
}

Subscription EveryFrame(const Lifetime& owner, std::function<void()> action) {
    return Every(owner, 0.0f, std::move(action));
}

Stream<> Seconds(float seconds, Clock clock) {
    return WatchStream(seconds, false, clock);
}

Stream<> Interval(float seconds, Clock clock) {
    return WatchStream(seconds, true, clock);
}

Stream<> Frames() {
    return Interval(0.0f);
}

}  // namespace engine
