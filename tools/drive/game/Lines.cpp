/// The lines that act on the running game, its server and its device.

#include <map>

#include "backend/LocalServer.h"
#include "base/Log.h"
#include "base/Network.h"
#include "data/rewards/Reward.h"
#include "engine/scene/Loop.h"
#include "server/ServerManager.h"
#include "services/application/Application.h"
#include "standins/StandIns.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::drive {
namespace {

/// A currency, or a car for its blueprints, and an amount.
void Grant(Driver& driver, Words& words) {
    // The name is read before the amount, as the words are consumed in order.
    const std::string goods = words.Next();
    // The cast drops a fraction, so 2.9 grants 2.
    const auto amount = static_cast<int32_t>(words.Number());
    Reward reward;
    // Currencies are tried first, so a name that is both a currency and a car would grant the
    // currency.
    if (const auto currency = EnumFromName<CurrencyType>(goods))
        reward.AddCurrency(*currency, amount);
    else if (const auto car = EnumFromName<VehicleType>(goods))
        reward.AddVehicle(*car, amount);
    else
        throw std::invalid_argument(fmt::format("'{}' is neither a currency nor a car", goods));
    // PlayerId may run frames until the log-in is done, so an unknown name is refused before that
    // wait begins.
    TheServer().Grant(PlayerId(driver), reward);
}

void Ban(Driver& driver, Words& words) {
    // Without a further word the server gets no duration at all, rather than a zero one.
    TheServer().Ban(PlayerId(driver), words.AtEnd() ? std::nullopt : std::optional(words.Duration()));
}

void SetVersion(Driver&, Words& words) {
    const std::string version = words.Next();
    // The word none passes an empty optional instead of a version text.
    TheServer().SetServerVersion(version == "none" ? std::nullopt : std::optional(version));
}

void Server(Driver& driver, Words& words) {
    // Every handler has the same signature, and the lambdas capture nothing, so they convert to
    // plain function pointers.
    static const std::map<std::string, void (*)(Driver&, Words&)> orders{
        {"ban", Ban},
        {"unban", [](Driver& driver, Words&) { TheServer().Unban(PlayerId(driver)); }},
        {"grant", Grant},
        {"version", SetVersion},
        {"maintenance", [](Driver&, Words& words) { TheServer().SetMaintenance(words.Switch()); }},
        {"delay", [](Driver&, Words& words) { TheServer().DelayReplies(words.Duration()); }},
        {"drop-replies", [](Driver&, Words& words) { TheServer().DropReplies(static_cast<int>(words.Number())); }},
    };
    // Taking the order's name off first leaves the handler only its own arguments.
    const std::string order = words.Next();
    if (!orders.contains(order)) throw std::invalid_argument(fmt::format("the server knows no '{}'", order));
    orders.at(order)(driver, words);
}

void SetServiceMode(Driver&, Words& words) {
    const std::string service = words.Next();
    // The service is read in a statement of its own, since C++ does not fix the order in which a
    // call's arguments are evaluated.
    StandIns::SetMode(service, words.Next());
}

void SetNetwork(Driver&, Words& words) {
    using enum NetworkReachability;
    static const std::map<std::string, NetworkReachability> kinds{
        {"on", LocalNetwork}, {"mobile", CarrierData}, {"off", NotReachable}};
    const std::string kind = words.Next();
    // Checked before at(), so that a wrong word gets a message listing the choices.
    if (!kinds.contains(kind)) throw std::invalid_argument("the network is on, mobile or off");
    Network::SetReachability(kinds.at(kind));
}

void Restart(Driver& driver, Words&) {
    constexpr float ClosingSeconds = 10;
    Application::Restart();
    // Waits at most ten seconds, and ends sooner once there is an application instance.
    driver.RunUntil([] { return bool(Application::Instance()); }, ClosingSeconds);
}

// Lambdas adapt the calls that do not take a driver and words; the handlers above already fit.
const RegisterLine lines[] = {
    {"menu", [](Driver& driver, Words&) { FinishStartUp(driver); }},
    {"relaunch", [](Driver& driver, Words&) { Relaunch(driver); }},
    {"reinstall", [](Driver& driver, Words&) { Reinstall(driver); }},
    {"restart", Restart},
    {"server", Server},
    {"service", SetServiceMode},
    {"network", SetNetwork},
    {"focus", [](Driver&, Words& words) { Loop::SetFocus(words.Switch()); }},
};

}  // namespace
}  // namespace vx::drive
