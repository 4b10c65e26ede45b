#include "core/DelayCaller.h"

#include <map>

namespace vx::DelayCaller {
namespace {

struct Call {
    float Delay;
    Action OnComplete;
    float Timer = 0;
};

/// By id, the latest first.
std::map<std::int64_t, Call, std::greater<>> actives;
std::int64_t counter = 0;

}  // namespace

std::int64_t AddCall(float delay, Action action) {
    if (actives.size() >= PoolCount) return 0;
    actives.emplace(++counter, Call{delay, std::move(action)});
    return counter;
}

void RemoveCall(std::int64_t id) {
    actives.erase(id);
}

void UpdateAll(float deltaTime) {
    // An action may add and remove calls, so the place is found anew by id after each.
    for (auto next = actives.begin(); next != actives.end();) {
        const std::int64_t id = next->first;
        Call& call = next->second;
        call.Timer += deltaTime;
        if (call.Timer >= call.Delay) actives.extract(next).mapped().OnComplete();
        next = actives.upper_bound(id);
    }
}

}  // namespace vx::DelayCaller
