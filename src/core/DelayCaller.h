/// A bounded set of delayed calls, on whatever time their user feeds to `UpdateAll`.
#pragma once

#include <cstdint>

#include "base/Delegate.h"

namespace vx::DelayCaller {

inline constexpr size_t PoolCount = 300;

/// The call's id, counted from 1; 0 when `PoolCount` calls are pending, and this one is dropped.
std::int64_t AddCall(float delay, Action action);
void RemoveCall(std::int64_t id);
/// Calls that fall due together run from the last added to the first.
void UpdateAll(float deltaTime);

}  // namespace vx::DelayCaller
