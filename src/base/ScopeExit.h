/// Runs something on every way out of a scope, such as giving input back after a sequence that may fail.
#pragma once

#include <utility>

namespace vx {

template <class Function>
class [[nodiscard]] ScopeExit {
public:
    ScopeExit(Function onExit) : function(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function(); }

private:
    Function function;
};

}  // namespace vx
