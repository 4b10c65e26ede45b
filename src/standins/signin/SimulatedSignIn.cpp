#include "standins/signin/SimulatedSignIn.h"

#include "standins/shared/StandInFiles.h"

namespace vx {

void SimulatedSignIn::Authenticate(Delegate<void(bool)> onDone) {
    constexpr const char* AccountFile = "account.json";
    if (mode == SignInMode::Refuse) return onDone(false);
    account = StandInFiles::Load<LocalAccount>(AccountFile);
    if (account.Id.empty()) {
        account.Id = StandInFiles::NewSecret();
        StandInFiles::Save(AccountFile, account);
    }
    onDone(true);
}

}  // namespace vx
