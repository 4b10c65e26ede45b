/// A platform's account service, which vouches for the local player.
#pragma once

#include <string>

#include "base/Delegate.h"

namespace vx {

class SignInPlatform {
public:
    virtual ~SignInPlatform() = default;

    virtual void Activate() = 0;
    /// Answers once, with whether the player is signed in.
    virtual void Authenticate(Delegate<void(bool)> onDone) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace vx
