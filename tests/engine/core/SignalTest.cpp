#include <optional>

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

TEST_F(Signals, AFailingWatchIsLoggedAndTheOthersStillRun) {
    NextFrame(*this, [] { Handle<Node>()->SetActive(false); });
    NextFrame(*this, [this] { heard.push_back(1); });
    Step();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Use of a missing or destroyed engine::Node"));
}

}  // namespace
