#include "standins/reporting/SimulatedReporting.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "standins/shared/StandInFiles.h"

namespace vx {

using StandInFiles::Report;

void SimulatedAnalytics::SetUserId(const std::string& id) {
    userId = id;
    Report("analytics", "user", {{"id", id}});
}

void SimulatedAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    EventParameters details{{"name", name}};
    details.insert(details.end(), parameters.begin(), parameters.end());
    Report("analytics", "event", details);
}

SessionInfo SimulatedAnalytics::Session() const {
    return {.sessionId = 1,
            .sessionCount = 1,
            .sessionElapsedTime = static_cast<int64_t>(Clock::RealTime() * 1000),
            .sessionFirstRun = true,
            .userId = userId};
}

void SimulatedAttribution::OptIn(const std::string&) {
    Report("attribution", "opt-in");
}

void SimulatedAttribution::OptOut(const std::string&) {
    Report("attribution", "opt-out");
}

void SimulatedAttribution::Connect(const std::string&) {
    Report("attribution", "connect");
}

void SimulatedAttribution::UpdateConversionValue(const std::string&, int value) {
    Report("attribution", "conversion-value", {{"value", std::to_string(value)}});
}

void SimulatedAttribution::Transaction(const std::string&, const AttributedPurchase& purchase) {
    Report("attribution", "transaction",
           {{"product", purchase.ProductId},
            {"currency", purchase.CurrencyCode},
            {"quantity", std::to_string(purchase.Quantity)},
            {"price", text::Fixed(purchase.UnitPrice, 2)}});
}

}  // namespace vx
