#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/Signal.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// The part of a task that outlives its coroutine. Ending the link cancels the task.
class TaskState : public Scope {
public:
    ~TaskState() override;

    bool IsFinished() const { return _isFinished; }
    void SetCoroutine(std::coroutine_handle<> coroutine) { _coroutine = coroutine; }
    void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    void RethrowFailure();
    void Finish();

    /// Parks the running coroutine, or destroys it when it was cancelled while it ran.
    void Suspend();
    void Resume();
    /// Parks the running coroutine until `other` ends, and is cancelled with it.
    void Await(TaskState& other);

protected:
    void OnEnd() override;

private:
    std::coroutine_handle<> _coroutine;
    std::exception_ptr _failure;
    Signal<> _ended;
    bool _isRunning = true;
    bool _isFinished = false;
    bool _isFailureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            auto state = coroutine.promise().state;
            state->Finish();
        }
    };

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetFailure(std::current_exception()); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct Returns : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Returns<void> : PromiseBase<void> {
    void return_void() {}
};

template <class... Args>
class StreamAwaiter {
public:
    explicit StreamAwaiter(Stream<Args...> stream) : _stream(std::move(stream)) {}

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) {
        auto task = coroutine.promise().state;
        _stream.First().Connect(task->Inner(), [this, &waiter = *task] {
            _hasFired = true;
            waiter.Resume();
        });
        if (_hasFired && task->IsActive()) return false;
        task->Suspend();
        return true;
    }

private:
    Stream<Args...> _stream;
    bool _hasFired = false;
};

}  // namespace detail

/// A coroutine that starts at once and belongs to the object it is a member of (for a free
/// function, to its first parameter), which must be a `Lifetime`. It never resumes once that owner
/// has ended, and neither does a task that awaits it. A failure passes to whoever awaits the task,
/// and is logged when nobody does. The task need not be kept.
///
/// g++ 12 miscompiles lambdas, braced lists and conditions around `co_await`: let it stand as its
/// own statement or as a plain initialiser, and name such arguments beforehand.
template <class T>
class Task {
public:
    struct promise_type : detail::Returns<T> {
        template <class Owner, class... Rest>
        explicit promise_type(Owner& owner, Rest&...) {
            this->state->SetCoroutine(std::coroutine_handle<promise_type>::from_promise(*this));
            Link::Attach(this->state, owner);
        }
    };

    /// No task; awaiting it continues at once.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    /// Whether it has returned or failed.
    bool IsFinished() const { return _state && _state->IsFinished(); }
    bool IsRunning() const { return _state && _state->IsActive(); }

    void Cancel() {
        if (_state) _state->End();
    }

    /// What a finished task returned. Throws what it failed with.
    T Result() const {
        if (_state) _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return _state ? _state->value.value() : T();
    }

    bool await_ready() const { return !_state || _state->IsFinished(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        auto waiter = coroutine.promise().state;
        waiter->Await(*_state);
    }

private:
    std::shared_ptr<detail::TaskResult<T>> _state;
};

template <class... Args>
detail::StreamAwaiter<Args...> operator co_await(const Stream<Args...>& stream) {
    return detail::StreamAwaiter<Args...>(stream);
}

}  // namespace engine
