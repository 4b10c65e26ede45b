/// The registry of sign-in adapters, which passes their events on. It outlives a restart, and so does their state.
#pragma once

#include <map>

#include "services/signin/SocialAdapterBase.h"

namespace vx {

class SocialManager : public Object {
public:
    static SocialManager* Instance();

    /// Registers the adapters and starts their initialisation, once.
    void Initialize();

    /// Waits for the adapter's initialisation first. Like `Logout`, it ends at once for a type that is not registered.
    Task<> Login(SocialAdapterType type);
    Task<> LoginToDefaultAdapter() { return Login(DefaultType); }
    Task<> Logout(SocialAdapterType type);

    /// Empty for a type that is not registered.
    Ref<SocialAdapterBase> GetAdapter(SocialAdapterType type) const;
    Ref<SocialAdapterBase> GetDefaultAdapter() const { return GetAdapter(DefaultType); }

    DispatchAsync<Ref<SocialAdapterBase>> OnInitialized, OnInitializeFailed, OnLoginFailed, OnLoggedOut, OnLogoutFailed;
    DispatchAsync<Ref<SocialAdapterBase>, std::string> OnLoggedIn;

private:
    static constexpr SocialAdapterType DefaultType = SocialAdapterType::GooglePlay;

    void Register(const Ref<SocialAdapterBase>& adapter);

    std::map<SocialAdapterType, Ref<SocialAdapterBase>> adapters;
};

}  // namespace vx
