/// Coroutines for everything that waits. A task runs at once up to its first wait and continues on the main thread.
///
/// A member coroutine of an `Object` keeps that object allocated until it ends; it tests `IsAlive()` after a wait
/// where that matters. Coroutines take their arguments by value, are never capturing lambdas and never start in a
/// constructor. A task may be dropped, and runs on; its exception is then logged.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "base/Object.h"

namespace vx {

template <class T = void>
class Task;

namespace detail {

/// A suspended coroutine in a ring of others that wait for the same thing; it leaves the ring when its frame goes.
class Waiter {
public:
    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() { Leave(); }

    void Join(Waiter& ring, std::coroutine_handle<> waiting);
    void Leave();
    /// For the head of a ring: its oldest member, or null.
    Waiter* First() { return next == this ? nullptr : next; }

    std::coroutine_handle<> Coroutine;

private:
    Waiter* previous = this;
    Waiter* next = this;
};

struct TaskStateBase {
    ~TaskStateBase();
    /// Marks the task done and resumes whoever awaits it, in the order in which they began to.
    void Finish();
    void RethrowFailure();

    bool IsDone = false;
    bool IsFailureSeen = false;
    std::exception_ptr Failure;
    Waiter Waiters;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

class PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{*this}; }
    void unhandled_exception() { state->Failure = std::current_exception(); }

protected:
    struct FinalAwaiter : std::suspend_always {
        explicit FinalAwaiter(PromiseBase& finished) : Promise(finished) {}
        void await_suspend(std::coroutine_handle<> frame) noexcept { Finish(Promise, frame); }
        PromiseBase& Promise;
    };
    static void Finish(PromiseBase& promise, std::coroutine_handle<> frame) noexcept;
    void Start(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> newState);

    std::shared_ptr<TaskStateBase> state;
    std::shared_ptr<const Object> keptAlive;
    Waiter running;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { static_cast<TaskState<T>&>(*state).Value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() = default;
    template <class Self, class... Args>
        requires std::derived_from<Self, Object>
    explicit Promise(Self& self, Args&...) {
        this->keptAlive = static_cast<const Object&>(self).weak_from_this().lock();
    }

    Task<T> get_return_object() {
        auto typed = std::make_shared<TaskState<T>>();
        this->Start(std::coroutine_handle<Promise>::from_promise(*this), typed);
        return Task<T>(std::move(typed));
    }
};

/// Frees the frame of every task that still waits.
void DestroyWaitingTasks();

}  // namespace detail

/// The handle of a running or finished coroutine; copies share it and any number may await it. A default task is
/// complete, with a default value.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> shared) : state(std::move(shared)) {}

    bool IsCompleted() const { return !state || state->IsDone; }

    /// The value of a completed task; throws its exception if it failed.
    T Result() const {
        if (state) state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>)
                if (!state) return T();
            if constexpr (std::is_copy_constructible_v<T>)
                return state->Value.value();
            else
                return std::move(state->Value.value());
        }
    }

    auto operator co_await() const {
        struct Awaiter {
            bool await_ready() const { return Awaited.IsCompleted(); }
            void await_suspend(std::coroutine_handle<> waiting) { Place.Join(Awaited.state->Waiters, waiting); }
            T await_resume() const { return Awaited.Result(); }

            Task Awaited;
            detail::Waiter Place;
        };
        return Awaiter{*this, {}};
    }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

/// A task that is completed by hand, for turning a callback into something to await. Only the first outcome counts,
/// and the waiters run inside the call that gives it.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsCompleted() const { return state->IsDone; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (const auto kept = state; !kept->IsDone) {
            kept->Value.emplace(std::forward<Value>(value)...);
            kept->Finish();
        }
    }
    void SetException(std::exception_ptr failure) const {
        if (const auto kept = state; !kept->IsDone) {
            kept->Failure = std::move(failure);
            kept->Finish();
        }
    }

private:
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

}  // namespace vx
