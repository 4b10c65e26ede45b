/// A plain list of callbacks.
#pragma once

#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace vx {

/// Calls its listeners in the order in which they were added; each stands once. A raise walks the list as it was when
/// the raise began, without allocating, and skips listeners whose owner is gone, so owners need not unsubscribe.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        Without([&](const Listener& other) { return other == listener; }).push_back(std::move(listener));
    }
    void Remove(const Listener& listener) {
        Without([&](const Listener& other) { return other == listener; });
    }
    void RemoveAllOf(const Object* owner) {
        Without([&](const Listener& other) { return other.IsOwnedBy(owner); });
    }
    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    /// Replaces the list by a copy without the unwanted and the dead, which leaves a running raise its own.
    template <class Predicate>
    std::vector<Listener>& Without(Predicate unwanted) {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (listeners)
            for (const Listener& listener : *listeners)
                if (listener && !unwanted(listener)) kept->push_back(listener);
        listeners = std::move(kept);
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace vx
