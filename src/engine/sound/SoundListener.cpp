/*
 * Keeps the enabled listeners in order, so switching off the newest brings back the one before.
 */
#include "engine/sound/SoundListener.h"

#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

// Not destroyed at exit, so a late OnDisable still finds it.
[[clang::no_destroy]] std::vector<const SoundListener*> listeners;

}  // namespace

VX_COMPONENT(SoundListener);

const SoundListener* SoundListener::Current() {
    return listeners.empty() ? nullptr : listeners.back();
}

void SoundListener::OnEnable() {
    listeners.push_back(this);
}

void SoundListener::OnDisable() {
    std::erase(listeners, this);
}

}  // namespace vx
