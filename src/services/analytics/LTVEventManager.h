/// Lifetime-value signals: app events for the social network, and consent, connects and the conversion value for the
/// attribution service.
#pragma once

#include <string>

#include "base/Task.h"

namespace vx {

class LTVEventManager : public Object {
public:
    static LTVEventManager* Instance();

    /// Called in every start-up, with the player's consent.
    void Init(bool optIn);
    /// Once for each installation. It counts as sent at once, even while it waits for the social network.
    void SendNonRepeatableEvent(const std::string& eventName);
    void SendRepeatableEvent(const std::string& eventName) { SendEvent(eventName); }
    /// Clamped to 0..63.
    void SetConversionValue(int32_t num);

private:
    void Connect() const;
    void OnApplicationPause(bool paused) const;
    Task<> SendEvent(std::string eventName);

    bool isSocialReady = false;
    bool isOptIn = false;
};

}  // namespace vx
