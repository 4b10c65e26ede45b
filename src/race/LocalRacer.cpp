/*
 * Copies the logged-in player's profile and trophy count into one plain record for the race.
 */
#include "race/LocalRacer.h"

#include "player/UserManager.h"

namespace vx {

LocalRacer LocalRacer::Current() {
    const Ref<LocalUserData> me = UserManager::Me();
    // Without a user or its save data the defaults stand, such as a tilt sensitivity of 0.5.
    if (!me || !me->UserSaveData) return {};
    UserSaveData& user = *me->UserSaveData;
    return {.UserId = user.Id,
            .Name = user.Name,
            .FBID = user.FacebookID,
            .Trophies = me->GetCurrency(CurrencyType::Trophies)->Amount,
            .IsTilt = user.IsTilt(),
            .TiltSensitivity = user.TiltSensitivity(),
            .IsAutoAcceleration = user.IsAutoAcceleration(),
            .Quality = user.Quality()};
}

}  // namespace vx
