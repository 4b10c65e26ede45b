/// A social network, which keeps its own log-in between runs. Every callback is called once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"

namespace vx {

struct AccessToken {
    std::string UserId;
    std::string TokenString;
    std::vector<std::string> Permissions;
};

struct GraphResult {
    std::string Error;
    bool Cancelled = false;
    std::string Json;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// `onDone` runs after a failure too.
    virtual void Init(Action onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Action onDone) = 0;
    virtual void LogOut() = 0;
    /// None while logged out.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void GraphGet(const std::string& path, Delegate<void(const GraphResult&)> onAnswer) = 0;
};

}  // namespace vx
