/// Owns the local player's profile and applies to it every successful answer of the server.
#pragma once

#include "player/LocalUserData.h"

namespace vx {

class UserManager : public Object {
public:
    static UserManager* Instance();
    /// Empty before the first log-in and during a restart. A log-in replaces the profile, so a task that holds one
    /// across a wait tests its `IsAlive()` or asks again.
    static Ref<LocalUserData> Me() { return Instance()->me; }

    /// Starts with an empty profile, for the log-in's answer to fill.
    void Init();
    /// Drops the manager with its profile.
    static void Destroy();

private:
    Task<> OnDatabaseChanged(Ref<ServerResponse> response);
    void ReplaceProfile(Ref<LocalUserData> profile);

    Ref<LocalUserData> me;
};

}  // namespace vx
