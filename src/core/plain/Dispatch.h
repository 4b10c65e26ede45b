/// Events whose order of listeners is part of the game's behaviour: `Dispatch` calls them, `DispatchAsync` awaits them
/// one after another. A listener whose owner is gone is skipped, and the first failure ends a raise.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "base/Delegate.h"
#include "base/Task.h"
#include "core/plain/ListUtils.h"

namespace vx {

/// A listener may stand twice. Removing one moves the last into its place, and a raise walks the live list, so a
/// removal during a raise can make it pass over a listener.
template <class Signature>
class DispatchBase {
public:
    using Listener = Delegate<Signature>;

    DispatchBase() = default;
    DispatchBase(const DispatchBase&) = delete;
    DispatchBase& operator=(const DispatchBase&) = delete;

    void AddListener(Listener listener) { listeners->push_back(std::move(listener)); }
    void RemoveListener(const Listener& listener) { ListUtils::RemoveFast(*listeners, listener); }
    void RemoveAllListeners() { listeners->clear(); }

protected:
    using List = std::vector<Listener>;

    /// Shared with the raises in progress, which may outlive the event.
    std::shared_ptr<List> listeners = std::make_shared<List>();
};

template <class... Args>
class Dispatch : public DispatchBase<void(Args...)> {
public:
    void Raise(Args... args) const {
        const auto list = this->listeners;
        for (size_t i = 0; i < list->size(); ++i) (*list)[i](args...);
    }
};

/// The form with one argument differs from the others: a listener stands once, and moves to the end when added again;
/// removal keeps the order; and a raise walks the list as it was when the raise began.
template <class... Args>
class DispatchAsync : public DispatchBase<Task<>(Args...)> {
    using Base = DispatchBase<Task<>(Args...)>;
    using typename Base::List;
    static constexpr bool KeepsOrder = sizeof...(Args) == 1;

public:
    using typename Base::Listener;

    void AddListener(Listener listener) {
        if constexpr (KeepsOrder) RemoveListener(listener);
        Base::AddListener(std::move(listener));
    }

    void RemoveListener(const Listener& listener) {
        if constexpr (KeepsOrder)
            std::erase_if(*this->listeners, [&](const Listener& other) { return other == listener || !other; });
        else
            Base::RemoveListener(listener);
    }

    /// The raise keeps its own copy of the arguments.
    Task<> RaiseAsync(Args... args) const {
        return Walk(KeepsOrder ? std::make_shared<List>(*this->listeners) : this->listeners, std::move(args)...);
    }

private:
    static Task<> Walk(std::shared_ptr<List> list, std::decay_t<Args>... args) {
        for (size_t i = 0; i < list->size(); ++i) co_await (*list)[i](args...);
    }
};

}  // namespace vx
