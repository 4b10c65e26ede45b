/*
 * Runs each operation in the same frame: a flag turns away overlapping calls, the derived class
 * does the work, and the event for its outcome is awaited.
 */
#include "services/signin/SocialAdapterBase.h"

#include "base/ScopeExit.h"

namespace vx {

Task<> SocialAdapterBase::Initialize() {
    if (std::exchange(isInitializing, true)) co_return;
    // The flag is cleared even when the adapter's step throws, but not before the listeners are
    // done, so a listener that calls Initialize again gets a task that ends at once.
    const ScopeExit end = [this] { isInitializing = false; };
    const bool succeeded = co_await InitializeAdapter();
    co_await (succeeded ? OnInitialized : OnInitializeFailed).RaiseAsync();
}

Task<> SocialAdapterBase::Login() {
    if (std::exchange(isLoggingIn, true)) co_return;
    const ScopeExit end = [this] { isLoggingIn = false; };
    const SocialLoginResult result = co_await LoginAdapter();
    co_await (result.Success ? OnLoggedIn.RaiseAsync(UserId) : OnLoginFailed.RaiseAsync());
}

Task<> SocialAdapterBase::Logout() {
    if (std::exchange(isLoggingOut, true)) co_return;
    const ScopeExit end = [this] { isLoggingOut = false; };
    const bool succeeded = co_await LogoutAdapter();
    co_await (succeeded ? OnLoggedOut : OnLogoutFailed).RaiseAsync();
}

// The initialisation stands, so the next log-in does not need a new one.
void SocialAdapterBase::ForgetUser() {
    UserId.clear();
    UserName.clear();
    isLoggedIn = false;
}

}  // namespace vx
