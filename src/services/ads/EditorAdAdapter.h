/// For a build without an ad network: every ad is there, shows nothing and counts as watched. The game does not use it.
#pragma once

#include "base/Scheduler.h"
#include "services/ads/AdAdapterBase.h"

namespace vx {

class EditorAdAdapter : public AdAdapterBase {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    std::string GetName() const override { return "EditorAd"; }
    bool HasAdInPlacement(const AdPlacement&) const override { return true; }
    Task<AdapterResponseCode> ShowAd(AdPlacement) override { return Answer(AdapterResponseCode::Finished); }
    bool IsOfferWallAvailable() const override { return false; }
    Task<AdapterResponseCode> ShowOfferWall() override { return Answer(AdapterResponseCode::Failed); }
    void SetGdprCompliance(bool) override {}
    void SetCcpaCompliance(bool) override {}
    void SetCoppaCompliance(bool) override {}

private:
    static Task<AdapterResponseCode> Answer(AdapterResponseCode code) {
        co_await Delay(200ms);
        co_return code;
    }
};

}  // namespace vx
