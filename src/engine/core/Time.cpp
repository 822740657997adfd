#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Global.h"

namespace engine {

namespace {

class Watches;

struct Watch : Link, std::enable_shared_from_this<Watch> {
    static constexpr std::size_t kNoRow = SIZE_MAX;

    // Ending reads the first two, and letting the action go the second, beside which they lie.
    Watches* watches = nullptr;
    /// For one that repeats, its place among the rows, from its first walk on.
    std::size_t row = kNoRow;
    /// One that repeats gives it to its row once it has one.
    std::function<void()> action;
    /// The order in which the watches were added, which is the order in which they run.
    std::uint64_t order = 0;
    std::uint64_t startFrame = 0;
    double period = 0.0;
    Clock clock = Clock::Game;
    bool repeats = false;
    /// The seconds that have passed, of the frames before `nextFrame`.
    double elapsed = 0.0;
    /// For one that runs once: the first frame whose seconds `elapsed` leaves out, and the frame in
    /// which it runs if every frame from then on lasts as long as the present one.
    std::uint64_t nextFrame = 0;
    std::uint64_t due = 0;
    /// For one that runs only while a flag is set: the flag, and whether the object that holds it is
    /// there, which it too gives to its row.
    const bool* isRunning = nullptr;
    SharedFlag alive;

protected:
    void OnEnd() override;
};

/// What each frame reads of a watch that repeats, in a row of its own: most of them run in every frame, for
/// nodes and timers here and there, and finding out which to run, and running them, then touches no line
/// of the watches themselves.
struct Row {
    std::function<void()> action;
    double elapsed = 0.0;
    std::uint64_t order = 0;
    Watch* watch = nullptr;
    const bool* isRunning = nullptr;
    SharedFlag alive;
    /// As the watch was given it, which widens to the watch's own exactly.
    float period = 0.0f;
    bool isUnscaled = false;
    bool isEnded = false;
};

/// The watches of the clocks. Each frame adds its seconds to every watch that was started before it,
/// and runs those whose period is over, in the order they were added.
///
/// Most run once, and wait for hundreds of frames, as a bullet's die timer does. Adding up their
/// seconds frame by frame is the only way to come to the very frame in which rounding has a watch run,
/// but while the frames last alike, that sum depends only on the number of frames, so it is done once,
/// when the watch is added, and the watch waits on a wheel of frames, untouched until its frame comes.
/// When a frame lasts otherwise, as when the game is paused, each that waits has its seconds added up
/// to then and is placed again. Those that repeat are few and mostly run in every frame; each frame
/// walks their rows as it comes to their turn among those of the wheel. One added during a frame gets
/// its row in the first walk of a later frame, so that it first runs there.
class Watches {
public:
    Watches() = default;
    Watches(const Watches&) = delete;
    Watches& operator=(const Watches&) = delete;
    ~Watches() {
        for (const std::shared_ptr<Watch>& watch : Waiting()) watch->End();
        for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i].watch->End();
        for (std::size_t i = 0; i < _starting.size(); ++i) _starting[i]->End();
        const std::vector<std::function<void()>> actions = TakeEndedActions();
    }

    Subscription Add(const Lifetime& owner, std::shared_ptr<Watch> watch, std::uint64_t frame) {
        watch->watches = this;
        watch->order = _added++;
        watch->startFrame = frame;
        watch->nextFrame = frame + 1;
        Link::Attach(watch, owner);
        Subscription subscription(std::static_pointer_cast<Link>(watch));
        if (!watch->IsActive()) return subscription;
        if (watch->repeats) {
            _starting.push_back(std::move(watch));
        } else {
            const std::uint64_t wait = FramesToRun(watch->period, DeltaOf(watch->clock));
            const std::uint64_t due = wait == kNever ? kNever : watch->nextFrame + wait;
            Place(std::move(watch), due);
        }
        return subscription;
    }

    void NoteEnd(Watch& watch) {
        // Its action, and whatever that captured, is let go at the end of the next walk; a waiting one
        // gives up its place on the wheel only when its frame comes, and a row goes at the end of a walk.
        if (watch.row != Watch::kNoRow) {
            _rows[watch.row].isEnded = true;
            _hasEndedRows = true;
        }
        _ended.push_back(watch.shared_from_this());
    }

    void Run(std::uint64_t frame, float gameDelta) {
        if (frame != _lastFrame + 1 || gameDelta != _gameDelta) Replace(frame, gameDelta);
        _lastFrame = frame;
        if (_horizon <= frame + kWheel / 2) Refill(frame);

        GiveRows(frame);

        // Those of this frame, in their order, between those that repeat. Whatever runs here adds no rows.
        std::vector<std::shared_ptr<Watch>> due = std::exchange(_wheel[frame % kWheel], {});
        if (!std::ranges::is_sorted(due, {}, &Watch::order)) std::ranges::sort(due, {}, &Watch::order);
        std::size_t row = 0;
        const std::size_t rowCount = _rows.size();
        for (const std::shared_ptr<Watch>& watch : due) {
            for (; row < rowCount && _rows[row].order < watch->order; ++row) Repeat(_rows[row], gameDelta);
            if (watch->IsActive()) RunOnce(*watch);
        }
        for (; row < rowCount; ++row) Repeat(_rows[row], gameDelta);

        // What an action captured can run any code as it is destroyed, so the lists are whole by then.
        due.clear();
        if (_wheel[frame % kWheel].empty()) _wheel[frame % kWheel] = std::move(due);
        const std::vector<std::function<void()>> actions = TakeEndedActions();
        if (_hasEndedRows) CloseUpRows();
    }

private:
    /// Frames ahead on the wheel; the rest wait aside until they come near.
    static constexpr std::uint64_t kWheel = 512;
    static constexpr std::uint64_t kNever = UINT64_MAX;
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    static double DeltaOf(Clock clock, float gameDelta) { return clock == Clock::Game ? gameDelta : Time::kStep; }
    double DeltaOf(Clock clock) const { return DeltaOf(clock, _gameDelta); }

    /// The frame in which a watch with `elapsed` seconds before `frame` runs, if each frame from then on
    /// lasts `delta`, adding it up just as a walk of every frame would.
    static std::uint64_t Foresee(std::uint64_t frame, double elapsed, double period, double delta) {
        for (;; ++frame) {
            const double next = elapsed + delta;
            if (!(next + Time::kTolerance < period)) return frame;
            // Never, at this pace.
            if (next <= elapsed) return kNever;
            elapsed = next;
        }
    }

    /// The frames after the one in which a watch is added, if they all last `delta`, until the one in
    /// which it runs: of the few periods and deltas in use, kept once worked out.
    std::uint64_t FramesToRun(double period, double delta) {
        for (const Foreseen& each : _foreseen)
            if (each.period == period && each.delta == delta) return each.frames;
        const std::uint64_t due = Foresee(0, 0.0, period, delta);
        _foreseen[_nextForeseen++ % _foreseen.size()] = {period, delta, due};
        return due;
    }

    void Place(std::shared_ptr<Watch> watch, std::uint64_t due) {
        watch->due = due;
        if (due < _horizon) {
            _wheel[due % kWheel].push_back(std::move(watch));
        } else {
            _aside.push_back(std::move(watch));
        }
    }

    /// Brings the wheel up to `kWheel` frames ahead of `frame`.
    void Refill(std::uint64_t frame) {
        _horizon = frame + kWheel;
        std::vector<std::shared_ptr<Watch>> aside = std::exchange(_aside, {});
        for (std::shared_ptr<Watch>& watch : aside) {
            const std::uint64_t due = watch->due;
            Place(std::move(watch), due);
        }
    }

    /// Every watch that waits, taken off the wheel.
    std::vector<std::shared_ptr<Watch>> Waiting() {
        std::vector<std::shared_ptr<Watch>> waiting = std::exchange(_aside, {});
        for (auto& frame : _wheel)
            for (std::shared_ptr<Watch>& watch : frame) waiting.push_back(std::move(watch));
        for (auto& frame : _wheel) frame.clear();
        return waiting;
    }

    /// For a frame that does not follow the last walk's, or that lasts otherwise: each waiting watch has
    /// had the seconds of every frame up to the last walk's, and from this one on lasts `gameDelta`.
    void Replace(std::uint64_t frame, float gameDelta) {
        std::vector<std::shared_ptr<Watch>> waiting = Waiting();
        _horizon = frame + kWheel;
        for (std::shared_ptr<Watch>& watch : waiting) {
            // Kept in `waiting` until all are placed, since an action that has not gone yet may run code as
            // it is destroyed.
            if (!watch->IsActive()) continue;
            const double delta = DeltaOf(watch->clock);
            for (; watch->nextFrame <= _lastFrame; ++watch->nextFrame) watch->elapsed += delta;
            // A second walk in one frame counts that frame again.
            watch->nextFrame = std::max(frame, watch->startFrame + 1);
            const std::uint64_t due =
                Foresee(watch->nextFrame, watch->elapsed, watch->period, DeltaOf(watch->clock, gameDelta));
            Place(std::move(watch), due);
        }
        _gameDelta = gameDelta;
    }

    static void RunOnce(Watch& watch) {
        Guarded(watch.action);
        watch.End();
    }

    static void Repeat(Row& row, float gameDelta) {
        if (row.isEnded) return;
        row.elapsed += DeltaOf(row.isUnscaled ? Clock::Unscaled : Clock::Game, gameDelta);
        if (row.elapsed + Time::kTolerance < row.period) return;
        row.elapsed -= row.period;
        if (row.isRunning) {
            if (!*row.alive) return row.watch->End();
            if (!*row.isRunning) return;
        }
        Guarded(row.action);
    }

    /// Gives a row to each watch that repeats and was added before this frame, after the others' rows: it
    /// was added after them.
    void GiveRows(std::uint64_t frame) {
        std::size_t given = 0;
        for (; given < _starting.size() && _starting[given]->startFrame != frame; ++given) {
            Watch& watch = *_starting[given];
            // An ended one has its action let go with the others that ended.
            if (!watch.IsActive()) continue;
            watch.row = _rows.size();
            _rows.push_back({.action = std::move(watch.action),
                             .elapsed = watch.elapsed,
                             .order = watch.order,
                             .watch = &watch,
                             .isRunning = watch.isRunning,
                             .alive = std::move(watch.alive),
                             .period = static_cast<float>(watch.period),
                             .isUnscaled = watch.clock == Clock::Unscaled});
        }
        _starting.erase(_starting.begin(), _starting.begin() + static_cast<std::ptrdiff_t>(given));
    }

    /// The actions of the watches that have ended since the last walk, in the order they ended.
    std::vector<std::function<void()>> TakeEndedActions() {
        std::vector<std::function<void()>> actions;
        for (const std::shared_ptr<Watch>& watch : std::exchange(_ended, {}))
            actions.push_back(std::move(watch->row == Watch::kNoRow ? watch->action : _rows[watch->row].action));
        return actions;
    }

    /// Takes out the rows of the watches that have ended; their actions have been taken already.
    void CloseUpRows() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            if (_rows[i].isEnded) continue;
            if (kept != i) {
                _rows[kept] = std::move(_rows[i]);
                _rows[kept].watch->row = kept;
            }
            ++kept;
        }
        _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(kept), _rows.end());
        _hasEndedRows = false;
    }

    struct Foreseen {
        double period;
        double delta;
        std::uint64_t frames;
    };

    std::array<std::vector<std::shared_ptr<Watch>>, kWheel> _wheel;
    /// The waiting watches whose frame lies beyond the wheel's, or that never come at this pace.
    std::vector<std::shared_ptr<Watch>> _aside;
    /// The first frame past the wheel.
    std::uint64_t _horizon = kWheel;
    /// Those that repeat, in their order, once they have run in a walk; the owners hold the watches.
    std::vector<Row> _rows;
    bool _hasEndedRows = false;
    /// Those that repeat, added since the last walk of an earlier frame, in their order.
    std::vector<std::shared_ptr<Watch>> _starting;
    std::vector<std::shared_ptr<Watch>> _ended;
    std::uint64_t _added = 0;
    std::uint64_t _lastFrame = 0;
    float _gameDelta = Time::kStep;
    /// A period that equals none, until each is filled.
    std::array<Foreseen, 4> _foreseen{{{kNaN, 0.0, 0}, {kNaN, 0.0, 0}, {kNaN, 0.0, 0}, {kNaN, 0.0, 0}}};
    std::size_t _nextForeseen = 0;
};

void Watch::OnEnd() {
    watches->NoteEnd(*this);
}

struct Clocks {
    std::uint64_t frame = 0;
    float scale = 1.0f;
    float delta = Time::kStep;
    double now = 0.0;
    Watches watches;
};

Subscription AddWatch(const Lifetime& owner, float period, bool repeats, Clock clock, std::function<void()> action,
                      const bool* isRunning = nullptr, SharedFlag alive = nullptr) {
    auto watch = std::make_shared<Watch>();
    watch->action = std::move(action);
    watch->period = period;
    watch->repeats = repeats;
    watch->clock = clock;
    watch->isRunning = isRunning;
    watch->alive = std::move(alive);
    Clocks& clocks = Global<Clocks>();
    return clocks.watches.Add(owner, std::move(watch), clocks.frame);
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
    clocks.watches.Run(clocks.frame, clocks.delta);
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

Subscription EveryFrameWhile(const Lifetime& owner, SharedFlag alive, const bool& isRunning,
                             std::function<void()> action) {
    return AddWatch(owner, 0.0f, true, Clock::Game, std::move(action), &isRunning, std::move(alive));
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
