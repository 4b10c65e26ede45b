/*
 * Lights a row of stars for a rank and can blink the last ordinary lit one. `Set` draws the row
 * and remembers that star, `AnimPulseLastActiveStar` hands it to the `Blink` loop, and the next
 * `Set` takes it away, which ends the loop.
 */
#include "ui/cards/UICarRank.h"

#include "base/Scheduler.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"

namespace vx {

VX_COMPONENT(UICarRank);

void UICarRank::Set(const VehicleSaveData& car) {
    Set(car.GetVehicleData()->MaxRank, car.GetRank(), 0, car.IsMaxed());
}

void UICarRank::Set(int maximum, int current, int mastered, bool maxed) {
    isMaxed = maxed;
    imgBlink = lastLit = nullptr;
    for (int i = 0; i < std::ssize(stars); ++i) {
        Extensions::SetActiveFast(stars[i], i < maximum);
        // With maximum 5, current 3 and mastered 1, star 0 is special, 1 and 2 are lit, 3 and 4
        // are off, and star 2 becomes `lastLit`.
        stars[i]->SetSprite(i >= current ? starOff : i < mastered ? starMaster : starOn);
        if (i < current && i >= mastered) lastLit = stars[i];
    }
}

void UICarRank::AnimPulseLastActiveStar() {
    if (isMaxed) return;
    imgBlink = lastLit;
    // A loop still waiting out its delay picks up the new star by itself, so a second one is not
    // started.
    if (!isBlinking) Blink();
}

Task<> UICarRank::Blink() {
    isBlinking = true;
    for (bool lit = true; imgBlink.IsAlive(); lit = !lit) {
        imgBlink->SetSprite(lit ? starOn : starOff);
        co_await Delay(250ms);
    }
    isBlinking = false;
}

}  // namespace vx
