/*
 * Fills the provider slots with simulated services and builds a table that leads from a service
 * name and a mode name to the action setting that mode. `Install` fills the table while it makes
 * the services, and a table with entries marks them as installed. `SetMode` installs first, then
 * looks up the service, then the mode, and runs the action found.
 */
#include "standins/StandIns.h"

#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/ProcessWide.h"
#include "services/ServiceNeeds.h"
#include "standins/ads/SimulatedAds.h"
#include "standins/notifications/SimulatedNotifications.h"
#include "standins/push/SimulatedPush.h"
#include "standins/reporting/SimulatedReporting.h"
#include "standins/signin/SimulatedSignIn.h"
#include "standins/social/SimulatedSocialNetwork.h"
#include "standins/store/SimulatedStore.h"
#include "standins/support/SimulatedSupportDesk.h"

namespace vx::StandIns {
namespace {

// `std::less<>` lets `find` take a `string_view` without building a string.
template <class Value>
using Choices = std::map<std::string, Value, std::less<>>;

/// What sets each mode of each service.
Choices<Choices<std::function<void()>>> modes;
/// Once reset, the next call of `Install` puts new ones in the slots.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(modes);

/// "NoFill" becomes "no-fill", and "Reason4" "reason-4".
std::string ToWords(std::string_view name) {
    std::string words;
    // The character functions need values in the range of `unsigned char`. A digit is not lower
    // case, so each one gets its own dash: "Reason12" becomes "reason-1-2".
    for (const unsigned char letter : name) {
        if (!words.empty() && !std::islower(letter)) words += '-';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

template <class StandIn, class Mode>
Ref<StandIn> MakeWithModes(const std::string& service, void (StandIn::*setMode)(Mode)) {
    const auto standIn = MakeRef<StandIn>();
    // Each action captures its own `Ref` to the service, so the table refers to the very object
    // that goes into the slot.
    for (const Mode mode : EnumValues<Mode>())
        modes[service][ToWords(ToString(mode))] = [=] { (*standIn.*setMode)(mode); };
    return standIn;
}

template <class Value>
const Value& Choose(const Choices<Value>& choices, std::string_view name) {
    if (const auto found = choices.find(name); found != choices.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    throw std::invalid_argument(fmt::format("\"{}\" is none of: {}", name, fmt::join(names, ", ")));
}

}  // namespace

void Install() {
    if (!modes.empty()) return;
    ServiceNeeds::Ads = MakeWithModes("ads", &SimulatedAds::SetMode);
    ServiceNeeds::Push = MakeWithModes("push", &SimulatedPush::SetMode);
    ServiceNeeds::SignIn = MakeWithModes("sign-in", &SimulatedSignIn::SetMode);
    ServiceNeeds::Social = MakeWithModes("social", &SimulatedSocialNetwork::SetMode);
    ServiceNeeds::Store = MakeWithModes("store", &SimulatedStore::SetMode);
    ServiceNeeds::Support = MakeWithModes("support", &SimulatedSupportDesk::SetMode);
    // These three have no modes and no table entry, so `SetMode` rejects their names.
    ServiceNeeds::Analytics = MakeRef<SimulatedAnalytics>();
    ServiceNeeds::Attribution = MakeRef<SimulatedAttribution>();
    ServiceNeeds::Notifications = MakeRef<SimulatedNotifications>();
}

void SetMode(std::string_view service, std::string_view mode) {
    Install();
    // The inner call picks the service's modes and the outer one the action; either throws for an
    // unknown name.
    Choose(Choose(modes, service), mode)();
}

}  // namespace vx::StandIns
