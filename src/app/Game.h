/// The application root, made anew at every start and restart. It runs the start-up chain to the main menu or the
/// tutorial race (Game.cpp), logs in (GameLogin.cpp), and reacts to the server's errors (GameReactions.cpp).
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "server/protocol/ServerCmd.h"
#include "services/application/Application.h"

namespace vx {

struct ServerResponse;
class SocialAdapterBase;

class Game final : public Application {
public:
    static constexpr const char* SplashSceneName = "Splash";

    /// Makes the root and starts its chain. When earlier progress was set aside with damaged files, the player is told
    /// so, and where they are, before anything else.
    static Ref<Game> Create(std::vector<Path> setAside);
    /// Drops the player's profile and every listener of the server's answers.
    void Destroy();

    /// A restart counts as a launch.
    bool IsFirstLaunch() const { return launchCount == 1; }
    /// Whether the start-up has reached the tutorial race, or the main menu and the end of its greetings.
    bool IsMenuShowed() const { return isMenuShowed; }

    void UpdateLocalization() override;
    Task<> OnServerErrorAsync(ServerError error, std::string message) override;
    Task<> ReportStartUpFailure(std::exception_ptr failure) override;
    Task<bool> CheckInternet() override;
    Task<bool> Login() override;
    Task<> CheckGDPR() override;
    Task<> CheckSocialLogin() override;
    Task<> LoginToSocial() override;
    Task<> LogoutFromSocial() override;
    Task<> AuthenticateNotifications() override;

private:
    Task<> Run(std::vector<Path> setAside);
    Task<> Init(std::vector<Path> setAside);
    void RegisterLaunch();
    void Subscribe();
    Task<> HandOver();
    Task<> ShowMenu();
    Task<> StartTutorialRace();
    static void CheckNewVersion();

    Task<> OfferAccountOf(std::string socialId, std::string socialName);
    Task<bool> CheckUserBan();
    Task<> CheckFacebookLogin();
    Task<> OnSocialLoginFailed(Ref<SocialAdapterBase> adapter);
    Task<> OnSocialLoggedOut(Ref<SocialAdapterBase> adapter);

    Task<> RunRestart() override;
    Task<> ShowMessageAndRestart(std::string message);
    Task<> OnDatabaseChanged(Ref<ServerResponse> response);
    void OnCommandStarted(ServerCmd cmd, bool blocksInput);
    void OnSlowConnection(ServerCmd cmd);
    void OnCommandEnded();
    void OnServerInfoUpdated();
    void OnLocalizationChanged();
    void OnApplicationFocusEvent(bool hasFocus);

    int launchCount = 0;
    bool isMenuShowed = false;
    /// In UTC, which no change of the clocks moves.
    DateTime lastFocus;
};

}  // namespace vx
