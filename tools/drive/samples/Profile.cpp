/// Samples of the profile.

#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/drive/game/Samples.h"

namespace vx::drive {
namespace {

// The user data comes from an asynchronous request, so the sample waits for it and hands the
// finished data to the popup.
ParamList OwnProfile(Driver& driver) {
    const auto me = UserManager::Me();
    return {Await(driver, LocalUserData::GetUserData(me->Id(), me->UserSaveData->ClanId, ServerManager::Now()))};
}

// Only the name is set, to twenty wide letters; the rest keeps the defaults of a new `UserData`.
ParamList Stranger() {
    const auto stranger = MakeRef<UserData>();
    stranger->UserSaveData->Name = "ЖЖЖЖЖЖЖЖЖЖWWWWWWWWWW";
    return {stranger};
}

const RegisterSample samples[] = {
    {"UIPlayerInfoPopup", OwnProfile},
    {"UIPlayerInfoPopup stranger", Stranger},
};

}  // namespace
}  // namespace vx::drive
