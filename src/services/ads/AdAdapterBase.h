/// One source of ads, as the ad manager sees it.
#pragma once

#include <string>

#include "base/Task.h"
#include "player/AdPlacement.h"

namespace vx {

// AdManager asks HasAdInPlacement before ShowAd and IsOfferWallAvailable before ShowOfferWall, and
// passes a user id on only before Initialize.
class AdAdapterBase : public Object {
public:
    // Only Finished counts as success. For an ad, the manager keeps Skipped apart and treats
    // NotSet, the zero value, like Failed.
    enum class AdapterResponseCode { NotSet = 0, Failed = 1, Skipped = 2, Finished = 3 };

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userID) = 0;
    virtual std::string GetName() const = 0;
    virtual bool HasAdInPlacement(const AdPlacement& placement) const = 0;
    virtual Task<AdapterResponseCode> ShowAd(AdPlacement placement) = 0;
    virtual bool IsOfferWallAvailable() const = 0;
    virtual Task<AdapterResponseCode> ShowOfferWall() = 0;
    virtual void SetGdprCompliance(bool allow) = 0;
    virtual void SetCcpaCompliance(bool allow) = 0;
    virtual void SetCoppaCompliance(bool allow) = 0;
};

}  // namespace vx
