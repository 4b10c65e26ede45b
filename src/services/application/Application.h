/// The application root as the services, the interface and the race modes see it. `Game` is the one implementation.
#pragma once

#include <exception>
#include <string>

#include "base/Object.h"
#include "base/Task.h"
#include "server/protocol/ServerError.h"

namespace vx {

/// There is a new root after every restart. A long chain keeps the one that it began with and stops when that is no
/// longer `IsAlive()`, which is so from the moment a restart begins.
class Application : public Object {
public:
    /// Empty before the first start-up, and from the beginning of a restart to the next start-up.
    static Ref<Application> Instance();
    /// True from a successful log-in until a restart begins.
    static bool IsLoggedIn();
    /// The restarts of this process so far.
    static int RestartCount();

    /// Closes everything and starts again from the splash screen. Does nothing while a restart is under way.
    static void Restart();
    static void Quit();

    /// Switches the texts to the chosen language, after choosing the device's if none is chosen yet.
    virtual void UpdateLocalization() = 0;
    /// The central reaction to an error. Every failed command gets it without its caller's help.
    virtual Task<> OnServerErrorAsync(ServerError error, std::string message) = 0;
    void OnServerError(ServerError error, std::string message) { OnServerErrorAsync(error, std::move(message)); }

    /// Signs in to the game services, and offers the choice of account if the server knows another player by that id.
    virtual Task<> LoginToSocial() = 0;
    virtual Task<> LogoutFromSocial() = 0;

    // The steps that the splash screen runs.

    /// Tells the player that a step has failed unexpectedly, and then restarts; or, when a file that came with the game
    /// is damaged, names it and ends the game, since no restart can mend it.
    virtual Task<> ReportStartUpFailure(std::exception_ptr failure) = 0;
    /// False, after a message, when the device has no network.
    virtual Task<bool> CheckInternet() = 0;
    /// Tries until it succeeds; false only after a restart.
    virtual Task<bool> Login() = 0;
    virtual Task<> CheckGDPR() = 0;
    virtual Task<> CheckSocialLogin() = 0;
    virtual Task<> AuthenticateNotifications() = 0;

    bool IsAlive() const override { return !isRestarted; }

protected:
    void BecomeInstance();
    /// The teardown and new start, once this root has been marked as restarted.
    virtual Task<> RunRestart() = 0;

    bool isLoggedIn = false;

private:
    bool isRestarted = false;
};

}  // namespace vx
