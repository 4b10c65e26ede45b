/// Analytics and attribution that write what they are told into a local file, less every key and receipt.
#pragma once

#include "services/analytics/Reporting.h"

namespace vx {

class SimulatedAnalytics : public AnalyticsCollector {
public:
    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    /// It remembers nothing of earlier runs, so each is the first session.
    SessionInfo Session() const override;

private:
    std::string userId;
};

class SimulatedAttribution : public AttributionTracker {
public:
    void OptIn(const std::string& apiKey) override;
    void OptOut(const std::string& apiKey) override;
    void Connect(const std::string& apiKey) override;
    void UpdateConversionValue(const std::string& apiKey, int value) override;
    void Transaction(const std::string& apiKey, const AttributedPurchase& purchase) override;
};

}  // namespace vx
