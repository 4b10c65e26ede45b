/// The ways to sign in. The game registers only the first.
#pragma once

#include "services/signin/SignInPlatform.h"
#include "services/signin/SocialAdapterBase.h"

namespace vx {

/// What the adapters over a platform's account service share.
class PlatformSocialAdapter : public SocialAdapterBase {
public:
    explicit PlatformSocialAdapter(Ref<SignInPlatform> service) : platform(std::move(service)) {}

protected:
    Task<bool> InitializeAdapter() override;
    /// Takes the player's id and name on success.
    Task<bool> Authenticate();

    Ref<SignInPlatform> platform;
};

class SocialAdapterGooglePlay : public PlatformSocialAdapter {
public:
    using PlatformSocialAdapter::PlatformSocialAdapter;
    SocialAdapterType Type() const override { return SocialAdapterType::GooglePlay; }

private:
    Task<SocialLoginResult> LoginAdapter() override;
    Task<bool> LogoutAdapter() override;
};

/// For a platform that has no signing out, and where a refusal leaves an earlier sign-in standing.
class SocialAdapterIOS : public PlatformSocialAdapter {
public:
    using PlatformSocialAdapter::PlatformSocialAdapter;
    SocialAdapterType Type() const override { return SocialAdapterType::IOS; }

private:
    Task<SocialLoginResult> LoginAdapter() override;
    Task<bool> LogoutAdapter() override;
};

/// Signs a nameless player in at once.
class SocialAdapterEditor : public SocialAdapterBase {
public:
    SocialAdapterType Type() const override { return SocialAdapterType::Editor; }

private:
    Task<bool> InitializeAdapter() override;
    Task<SocialLoginResult> LoginAdapter() override;
    Task<bool> LogoutAdapter() override;
};

}  // namespace vx
