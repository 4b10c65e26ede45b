/// The row of stars that shows a car's rank.
#pragma once

#include "engine/gui/Sprite.h"
#include "ui/Extensions.h"

namespace vx {

class VehicleSaveData;

class UICarRank : public Component {
public:
    void Set(const VehicleSaveData& car);
    /// Shows `maximum` stars, of which the first `current` are lit and the first `mastered` of those special.
    void Set(int maximum, int current, int mastered, bool maxed);
    /// Blinks the last lit star until the next `Set`; not for a car at its top rank.
    void AnimPulseLastActiveStar();

private:
    Task<> Blink();

    Ref<Sprite> starOn, starOff, starMaster;
    std::vector<Ref<Image>> stars;
    Ref<Image> imgBlink;
    Ref<Image> lastLit;
    bool isMaxed = false;
    bool isBlinking = false;

    BOOST_DESCRIBE_CLASS(UICarRank, (Component), (), (), (starOn, starOff, starMaster, stars))
};

}  // namespace vx
