/// A callable that knows its owner: the form of every handler and listener.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>

#include "base/Object.h"

namespace vx {

/// The part of a delegate that does not depend on its signature: whose it is, and what it equals.
class DelegateBase {
public:
    /// Whether a call would reach anything: the delegate is set and its owner, if it has one, is alive.
    explicit operator bool() const { return target && (!identity.Owner || LockOwner()); }

    /// Equal when they call the same method of the same owner, or the same free function, or are copies of one
    /// delegate made from a closure.
    bool operator==(const DelegateBase& other) const;

    bool IsOwnedBy(const Object* object) const { return identity.Owner == object; }
    bool HasOwner() const { return identity.Owner != nullptr; }

protected:
    struct Identity {
        const Object* Owner = nullptr;
        bool IsClosure = true;
        unsigned char Function[2 * sizeof(void*)] = {};
    };

    void SetOwner(const Object* object);
    template <class Function>
    void SetFunction(Function function) {
        static_assert(sizeof function <= sizeof identity.Function);
        std::memcpy(identity.Function, &function, sizeof function);
        identity.IsClosure = false;
    }
    std::shared_ptr<const Object> LockOwner() const;

    std::shared_ptr<const void> target;
    std::weak_ptr<const Object> owner;
    Identity identity;
};

template <class Signature>
class Delegate;

/// Made from `{this, &Panel::OnBtnClose}`, from `{this, [this] { ... }}` or from any plain callable. The owner is held
/// weakly, and once it is gone a call does nothing and gives a default result, as does calling an empty delegate.
/// The callable may leave out all the arguments, and may return a task where nothing is expected.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
        requires(!std::derived_from<Callable, DelegateBase> &&
                 (std::invocable<Callable&, Args...> || std::invocable<Callable&>))
    Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) SetFunction(callable);
        Bind(std::move(callable));
    }

    template <class Owner, class Callable>
    Delegate(Owner* object, Callable callable) {
        SetOwner(object);
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            SetFunction(callable);
            Bind(std::move(callable), object);
        } else {
            Bind(std::move(callable));
        }
    }

    template <class Owner, class Callable>
    Delegate(const Ref<Owner>& object, Callable callable) : Delegate(&*object, std::move(callable)) {}

    /// Safe against a callable that replaces this delegate or destroys whatever holds it.
    Result operator()(Args... args) const {
        const auto keptOwner = LockOwner();
        if (!target || (identity.Owner && !keptOwner)) return Result();
        const auto keptTarget = std::static_pointer_cast<const Function>(target);
        return (*keptTarget)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<Result(Args...)>;

    template <class Callable, class... Receiver>
    void Bind(Callable callable, Receiver... receiver) {
        target = std::make_shared<Function>(
            [callable = std::move(callable), receiver...]([[maybe_unused]] Args... args) mutable -> Result {
                if constexpr (std::invocable<Callable&, Receiver..., Args...>)
                    return static_cast<Result>(std::invoke(callable, receiver..., std::forward<Args>(args)...));
                else
                    return static_cast<Result>(std::invoke(callable, receiver...));
            });
    }
};

using Action = Delegate<void()>;

}  // namespace vx
