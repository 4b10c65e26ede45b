/*
 * Holds one adapter for each type and repeats its events as its own, with the adapter added as the
 * first argument. Initialize registers the adapter, and log-ins and log-outs are then looked up by
 * type and passed to it.
 */
#include "services/signin/SocialManager.h"

#include "base/ProcessWide.h"
#include "services/Polling.h"
#include "services/ServiceNeeds.h"
#include "services/signin/SocialAdapters.h"

namespace vx {

SocialManager* SocialManager::Instance() {
    return ProcessWide::Single<SocialManager>().Get();
}

void SocialManager::Initialize() {
    // A repeated call must not put a fresh adapter in place of one that holds a log-in.
    if (adapters.empty()) Register(MakeRef<SocialAdapterGooglePlay>(ServiceNeeds::SignIn));
}

void SocialManager::Register(const Ref<SocialAdapterBase>& adapter) {
    // The listeners hold a plain pointer, so the adapter does not own itself through its own
    // events. The map entry keeps it alive.
    SocialAdapterBase* source = adapter.Get();
    const auto forward = [&](DispatchAsync<>& from, const DispatchAsync<Ref<SocialAdapterBase>>& to) {
        // `to` is one of the manager's own events, so the reference stays good after Register
        // returns.
        from.AddListener({this, [source, &to] { return to.RaiseAsync(source); }});
    };
    forward(source->OnInitialized, OnInitialized);
    forward(source->OnInitializeFailed, OnInitializeFailed);
    forward(source->OnLoginFailed, OnLoginFailed);
    forward(source->OnLoggedOut, OnLoggedOut);
    forward(source->OnLogoutFailed, OnLogoutFailed);
    source->OnLoggedIn.AddListener(
        {this, [this, source](const std::string& userId) { return OnLoggedIn.RaiseAsync(source, userId); }});

    adapters[source->Type()] = adapter;
    // Started last, because an initialisation that never has to wait can finish within this call,
    // and its event would then find no listener.
    source->Initialize();
}

Task<> SocialManager::Login(SocialAdapterType type) {
    const auto adapter = GetAdapter(type);
    if (!adapter) co_return;
    co_await PollUntil(50ms, [&] { return adapter->IsInitializedAdapter(); });
    co_await adapter->Login();
}

Task<> SocialManager::Logout(SocialAdapterType type) {
    const auto adapter = GetAdapter(type);
    return adapter ? adapter->Logout() : Task<>();
}

Ref<SocialAdapterBase> SocialManager::GetAdapter(SocialAdapterType type) const {
    const auto found = adapters.find(type);
    return found == adapters.end() ? nullptr : found->second;
}

}  // namespace vx
