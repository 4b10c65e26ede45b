/// One way to sign in. It runs at most one initialisation, one log-in and one log-out at a time; a second call of the
/// same kind ends at once. Each task ends after the listeners of its outcome.
#pragma once

#include <string>

#include "base/Enum.h"
#include "core/plain/Dispatch.h"

namespace vx {

VX_ENUM(SocialAdapterType, Editor = 0, GooglePlay = 1, IOS = 2, Facebook = 3);

struct SocialLoginResult {
    bool Success = false;
};

class SocialAdapterBase : public Object {
public:
    Task<> Initialize();
    Task<> Login();
    Task<> Logout();

    virtual SocialAdapterType Type() const = 0;
    bool IsInitializedAdapter() const { return isInitialized; }
    bool IsLoggedIn() const { return isLoggedIn; }

    /// Whoever knows the id can claim the player's account.
    std::string UserId;
    std::string UserName;

    DispatchAsync<> OnInitialized, OnInitializeFailed, OnLoginFailed, OnLoggedOut, OnLogoutFailed;
    DispatchAsync<std::string> OnLoggedIn;

protected:
    virtual Task<bool> InitializeAdapter() = 0;
    virtual Task<SocialLoginResult> LoginAdapter() = 0;
    virtual Task<bool> LogoutAdapter() = 0;

    void ForgetUser();

    bool isInitialized = false;
    bool isLoggedIn = false;

private:
    bool isInitializing = false;
    bool isLoggingIn = false;
    bool isLoggingOut = false;
};

}  // namespace vx
