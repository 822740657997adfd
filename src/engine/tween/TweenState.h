#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

/// The animation behind a `Tween`: a delay, then loops of either one eased change or, for a
/// sequence, of its entries.
///
/// The tween pass reads each animation in every frame, mostly after the rest of the step has emptied the
/// caches: what it reads lies together just after the link, and whatever only starting, ending or setting
/// one up reads comes after that.
class TweenState : public Scope {
public:
    using Begin = std::function<std::function<void(float)>()>;

    /// Starts an animation that `target` owns. A sequence has no `begin`.
    static std::shared_ptr<TweenState> Start(const Lifetime& target, float duration, Begin begin);
    /// Every animation, in the order they were made.
    static ListenerList& All();

private:
    // First what each frame reads.
    double _time = 0.0;
    double _duration = 0.0;
    std::function<void(float)> _show;

public:
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    float delay = 0.0f;
    int loops = 1;
    bool isPaused = false;

private:
    int _loop = 0;
    bool _isNested = false;
    bool _isFinished = false;

    struct Entry {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    std::vector<Entry> _entries;

public:
    bool isKept = false;
    Signal<> OnComplete;

    bool IsNested() const { return _isNested; }
    bool IsPlaying() const { return IsActive() && !isPaused && !_isFinished; }

    void Advance() { GoTo(_time + Time::Delta(clock)); }
    void Complete();
    /// Undoes what has been shown and goes back to the start.
    void Rewind();

    void Insert(double at, std::shared_ptr<TweenState> child);
    void Append(std::shared_ptr<TweenState> child);
    void Join(std::shared_ptr<TweenState> child) { Insert(_lastAppendAt, std::move(child)); }

protected:
    void OnEnd() override;

private:
    void GoTo(double time);
    void ShowLoop(double time, bool isAtEnd);
    void ResetLoop();
    double Length() const;

    Begin _begin;
    double _lastAppendAt = 0.0;
};

}  // namespace engine
