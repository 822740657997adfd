#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Signals : public EngineTest {
protected:
    auto Record() {
        return [this](int value) { heard.push_back(value); };
    }

    Signal<int> signal;
    std::vector<int> heard;
};

TEST_F(Signals, ListenersAddedOrRemovedDuringARaiseDoNotHearIt) {
    Subscription second;
    signal.Connect(*this, [&](int value) {
        if (value != 1) return;
        second.End();
        signal.Connect(*this, [&](int later) { heard.push_back(100 + later); });
    });
    second = signal.Connect(*this, Record());
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_THAT(heard, ElementsAre(102));
}

TEST_F(Signals, ANestedRaiseFinishesFirst) {
    signal.Connect(*this, [&](int value) {
        if (value > 0) signal.Raise(value - 1);
    });
    signal.Connect(*this, Record());
    signal.Raise(2);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
}

TEST_F(Signals, AListenerMayDestroyItsOwnerAndTheSignal) {
    auto owner = std::make_unique<Lifetime>();
    auto doomed = std::make_unique<Signal<int>>();
    doomed->Connect(*owner, [&, note = std::vector{7}] {
        owner.reset();
        doomed.reset();
        heard.push_back(note[0]);
    });
    doomed->Connect(*this, Record());
    doomed->Raise(1);
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(Signals, NothingIsLeftWithTheOwnerOnceTheSourceIsGone) {
    const std::size_t before = Link::ActiveCount();
    {
        Observable<int> value;
        value.Values().Distinct().Connect(*this, Record());
        Node& node = Node::Create("Short-lived");
        node.Frames().Connect(*this, [] {});
        node.Destroy();
        Seconds(0.01f).Connect(*this, [] {});
    }
    Step(2);
    EXPECT_EQ(Link::ActiveCount(), before);
}

TEST_F(Signals, AnObservableReplaysIgnoresEqualValuesAndCanBeForced) {
    Observable<int> value(1);
    value.Connect(*this, Record());
    value.Set(1);
    value.Set(2);
    value.Announce(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(Signals, AStreamOfValuesFollowsItsObservableAsItMovesAndReplaysNothingOnceItIsGone) {
    std::optional<Observable<int>> moved;
    Stream<int> values;
    {
        Observable<int> value(1);
        values = value.Values();
        moved.emplace(std::move(value));
        moved->Set(2);
        Observable<int> other(7);
        other = std::move(*moved);
        moved.emplace(std::move(other));
    }
    Lifetime first;
    values.Connect(first, Record());
    moved.reset();
    values.Connect(*this, Record());
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Signals, AListenerCanEndItselfOrChangeTheValueDuringTheReplay) {
    Observable<int> value(1);
    Lifetime once;
    value.Connect(once, [&](int each) {
        heard.push_back(each);
        once.EndAll();
    });
    value.Connect(*this, [&](int each) {
        heard.push_back(10 * each);
        value.Set(2);
    });
    EXPECT_THAT(heard, ElementsAre(1, 10, 20));
}

TEST_F(Signals, OperatorsShapeTheEvents) {
    Signal<int> other;
    const Stream<int> events = signal.Events();
    const std::vector<std::pair<Stream<int>, std::vector<int>>> cases = {
        {events.Skip(3), {3}},
        {events.Where([](int value) { return value > 1; }).First(), {2}},
        {events.Distinct(), {1, 2, 3}},
        {events.Merge(other.Events()).Skip(2), {2, 9, 3}},
        {events.TakeUntil(other.Events()), {1, 1, 2}},
        {events.Select([](int value) { return -value; }).First(), {-1}},
        {events.Debounce(0.5f), {3}},
    };
    for (const auto& [stream, expected] : cases) {
        heard.clear();
        Lifetime run;
        stream.Connect(run, Record());
        for (int value : {1, 1, 2}) signal.Raise(value);
        other.Raise(9);
        Wait(0.4f);
        signal.Raise(3);
        Wait(1.0f);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Signals, TimersCountWholeFramesOfTheirClockAndAreReplacedByAssignment) {
    auto recordFrame = [this] { heard.push_back(static_cast<int>(Time::Frame())); };
    Subscription timer = After(*this, 0.1f, recordFrame);
    timer = After(*this, 0.5f, [&] {
        recordFrame();
        NextFrame(*this, recordFrame);
        Time::SetScale(0.0f);
    });
    Every(*this, 1.0f, [this] { heard.push_back(-1); });
    Every(*this, 1.0f, recordFrame, Clock::Unscaled);
    Step(120);
    EXPECT_THAT(heard, ElementsAre(30, 31, 60, 120));
}

// Each frame adds its seconds to a waiting timer, and the timer runs in the first frame whose sum, rounded
// as it goes, comes within the tolerance of its period, in the order that the timers were added. The timers
// here wait for a frame or for longer than 20 s, on both clocks; some repeat, some are ended before their
// time, and the game stands still, slows and goes on again while they wait. What runs, and when, must be
// what adding up every frame gives.
TEST_F(Signals, TimersRunInTheFrameThatTheirSecondsAddUpToAndInTheOrderAdded) {
    struct Planned {
        int startFrame;
        float period;
        Clock clock;
        bool repeats;
        /// The frame before which it is ended, if any.
        int endFrame;
    };
    const std::vector<float> periods = {0.0f, 1.0f / 60.0f, 0.05f, 0.1f, 0.5f, 0.7f, 1.5f, 4.0f, 9.5f, 21.0f};
    std::vector<Planned> plan;
    for (int start : {0, 1, 7, 40, 250, 600}) {
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const bool repeats = periods[i] > 0.0f && i % 3 == 1;
            const int end = i % 4 == 2 ? start + 90 : -1;
            plan.push_back({start, periods[i], Clock::Game, repeats, end});
            plan.push_back({start, periods[i], Clock::Unscaled, repeats && start == 7, end});
        }
    }
    // Due 30 frames apart, on either side of a multiple of 512 frames, until 60 frames at half speed hold
    // back the first.
    plan.push_back({710, 290.0f / 60.0f, Clock::Game, false, -1});
    plan.push_back({720, 310.0f / 60.0f, Clock::Unscaled, false, -1});
    // The scale from each frame on, which takes effect with the next.
    const std::vector<std::pair<int, float>> scales = {{100, 0.0f}, {160, 1.0f}, {300, 0.5f}, {700, 1.0f},
                                                       {701, 0.0f}, {702, 1.0f}, {900, 0.5f}, {960, 1.0f}};
    constexpr int kFrames = 2000;

    // Every frame's seconds added to every timer, as a plain walk would.
    std::vector<std::pair<int, int>> expected;
    {
        std::vector<double> elapsed(plan.size(), 0.0);
        std::vector<bool> isOver(plan.size(), false);
        float scale = 1.0f;
        for (int frame = 1; frame <= kFrames; ++frame) {
            const float gameDelta = Time::kStep * scale;
            for (std::size_t id = 0; id < plan.size(); ++id) {
                const Planned& timer = plan[id];
                if (isOver[id] || frame <= timer.startFrame) continue;
                if (timer.endFrame >= 0 && frame >= timer.endFrame) continue;
                elapsed[id] += timer.clock == Clock::Game ? gameDelta : Time::kStep;
                if (elapsed[id] + Time::kTolerance < timer.period) continue;
                elapsed[id] -= timer.period;
                expected.emplace_back(frame, static_cast<int>(id));
                isOver[id] = !timer.repeats;
            }
            for (const auto& [from, next] : scales)
                if (from == frame) scale = next;
        }
    }

    std::vector<std::pair<int, int>> ran;
    std::vector<Subscription> timers(plan.size());
    const auto first = static_cast<int>(Time::Frame());
    for (int frame = 0; frame < kFrames; ++frame) {
        for (std::size_t id = 0; id < plan.size(); ++id) {
            const Planned& timer = plan[id];
            if (timer.endFrame == frame + 1) timers[id].End();
            if (timer.startFrame != frame) continue;
            auto action = [&ran, first, id] {
                ran.emplace_back(static_cast<int>(Time::Frame()) - first, static_cast<int>(id));
            };
            timers[id] = timer.repeats ? Every(*this, timer.period, action, timer.clock)
                                       : After(*this, timer.period, action, timer.clock);
        }
        Step();
        for (const auto& [from, next] : scales)
            if (from == frame + 1) Time::SetScale(next);
    }
    EXPECT_EQ(ran, expected);
}

TEST_F(Signals, WhatAnEndedTimerHeldGoesWithTheNextFrame) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    Subscription timer = After(*this, 4.0f, [held = std::move(held)] { ++*held; });
    Step();
    timer.End();
    EXPECT_FALSE(watched.expired());
    Step();
    EXPECT_TRUE(watched.expired());
}

/// Runs `onUpdate` in each of its updates, which come before the frame's watches.
class Updater : public Component {
public:
    std::function<void()> onUpdate;

private:
    void Update() override { onUpdate(); }
};

// Watches started in a frame, before its walk or by others in it, first run in the next frame, in the order
// they were added; an ended one never runs again, nor does ending one end another, however those that
// repeat have closed up around those that went before.
TEST_F(Signals, WatchesStartedOrEndedInAFrameKeepTheirTurns) {
    std::vector<std::string> ran;
    const std::uint64_t first = Time::Frame();
    auto frame = [first] { return Time::Frame() - first; };
    auto note = [&ran, frame](const char* name) { ran.push_back(std::to_string(frame()) + name); };
    Node::Create("Updater").Add<Updater>().onUpdate = [&] {
        if (frame() != 2) return;
        EveryFrame(*this, [&] { note("early"); });
        NextFrame(*this, [&] { note("soon"); });
    };
    Subscription b;
    Subscription d;
    EveryFrame(*this, [&] {
        note("a");
        if (frame() != 2) return;
        b.End();
        EveryFrame(*this, [&] { note("new"); });
        NextFrame(*this, [&] { note("next"); });
    });
    b = EveryFrame(*this, [&] { note("b"); });
    After(*this, 2.0f / Time::kFramesPerSecond, [&] { note("t"); });
    EveryFrame(*this, [&] {
        note("c");
        if (frame() == 3) d.End();
    });
    d = EveryFrame(*this, [&] { note("d"); });
    Step(4);
    EXPECT_THAT(ran, ElementsAre("1a", "1b", "1c", "1d", "2a", "2t", "2c", "2d", "3a", "3c", "3early", "3soon", "3new",
                                 "3next", "4a", "4c", "4early", "4new"));
}

// A node's frames pass over those in which it is idle, as when its parent is, and end with the node, though
// their owner lives on.
TEST_F(Signals, ANodesFramesSkipItsIdleOnesAndEndWithIt) {
    Node& parent = Node::Create("Parent");
    Node& node = Node::Create("Child", &parent);
    const std::uint64_t first = Time::Frame();
    std::vector<int> frames;
    const Subscription heard =
        node.Frames().Connect(*this, [&] { frames.push_back(static_cast<int>(Time::Frame() - first)); });
    EveryFrame(*this, [&] {
        const std::uint64_t frame = Time::Frame() - first;
        if (frame == 2 || frame == 4) parent.SetActive(frame == 4);
        if (frame == 6) node.Destroy();
    });
    Step(6);
    EXPECT_THAT(frames, ElementsAre(1, 2, 5, 6));
    EXPECT_TRUE(heard.IsActive());
    Step();
    EXPECT_FALSE(heard.IsActive());
}

TEST_F(Signals, AFailingWatchIsLoggedAndTheOthersStillRun) {
    NextFrame(*this, [] { Handle<Node>()->SetActive(false); });
    NextFrame(*this, [this] { heard.push_back(1); });
    Step();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Use of a missing or destroyed engine::Node"));
}

}  // namespace
