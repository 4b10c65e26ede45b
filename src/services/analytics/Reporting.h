/// The two outside services that the game reports to.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/EventData.h"

namespace vx {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsCollector {
public:
    virtual ~AnalyticsCollector() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual SessionInfo Session() const = 0;
};

struct AttributedPurchase {
    std::string ProductId;
    std::string CurrencyCode;
    int Quantity = 0;
    double UnitPrice = 0;
    std::string PurchaseData;
    std::string Signature;
};

/// Learns which advertising brought a player. Every call is addressed with the build's key.
class AttributionTracker {
public:
    virtual ~AttributionTracker() = default;

    virtual void OptIn(const std::string& apiKey) = 0;
    virtual void OptOut(const std::string& apiKey) = 0;
    virtual void Connect(const std::string& apiKey) = 0;
    virtual void UpdateConversionValue(const std::string& apiKey, int value) = 0;
    virtual void Transaction(const std::string& apiKey, const AttributedPurchase& purchase) = 0;
};

}  // namespace vx
