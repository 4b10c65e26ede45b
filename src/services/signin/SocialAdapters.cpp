/*
 * Supplies the steps that SocialAdapterBase runs for each way to sign in. The platform adapters
 * share Authenticate, which turns the service's callback into a task and stores the id and name
 * before it gives true. The base class relies on this, as it passes UserId to the listeners right
 * after a successful log-in.
 */
#include "services/signin/SocialAdapters.h"

#include "base/Log.h"
#include "base/Scheduler.h"

namespace vx {
namespace {

/// The whole id would let a reader of the log claim the account.
constexpr size_t LoggedIdLength = 4;

}  // namespace

Task<bool> PlatformSocialAdapter::InitializeAdapter() {
    platform->Activate();
    isInitialized = true;
    co_return true;
}

Task<bool> PlatformSocialAdapter::Authenticate() {
    const TaskSource<bool> answer;
    platform->Authenticate([answer](bool succeeded) { answer.SetResult(succeeded); });
    if (!co_await answer.GetTask()) co_return false;
    UserId = platform->PlayerId();
    UserName = platform->DisplayName();
    co_return true;
}

Task<SocialLoginResult> SocialAdapterGooglePlay::LoginAdapter() {
    // A refusal ends an earlier sign-in here, unlike in the iOS adapter.
    isLoggedIn = co_await Authenticate();
    if (isLoggedIn) Log::Info("Social Login - {}... - {}", UserId.substr(0, LoggedIdLength), UserName);
    co_return {isLoggedIn};
}

Task<bool> SocialAdapterGooglePlay::LogoutAdapter() {
    platform->SignOut();
    ForgetUser();
    co_return true;
}

Task<SocialLoginResult> SocialAdapterIOS::LoginAdapter() {
    // The flag is only ever raised here. After a refusal the result still reports an earlier
    // sign-in, and the listeners of a log-in get the id stored then.
    if (co_await Authenticate()) isLoggedIn = true;
    co_return {isLoggedIn};
}

Task<bool> SocialAdapterIOS::LogoutAdapter() {
    co_await Delay(1s);
    ForgetUser();
    co_return true;
}

Task<bool> SocialAdapterEditor::InitializeAdapter() {
    isInitialized = true;
    co_return true;
}

Task<SocialLoginResult> SocialAdapterEditor::LoginAdapter() {
    // Leaves the id empty, so the listeners of the log-in receive an empty string.
    ForgetUser();
    isLoggedIn = true;
    co_return {true};
}

Task<bool> SocialAdapterEditor::LogoutAdapter() {
    co_await Delay(10ms);
    ForgetUser();
    co_return true;
}

}  // namespace vx
