/// A platform account that is a file, "account.json". Whoever has a copy of it signs in as the same player.
#pragma once

#include <boost/describe/class.hpp>

#include "base/Enum.h"
#include "services/signin/SignInPlatform.h"

namespace vx {

VX_ENUM(SignInMode, Working, Refuse);

struct LocalAccount {
    std::string Id;
    std::string Name = "Local Player";
};
BOOST_DESCRIBE_STRUCT(LocalAccount, (), (Id, Name))

class SimulatedSignIn : public SignInPlatform {
public:
    void SetMode(SignInMode value) { mode = value; }

    void Activate() override {}
    /// Asks nothing, since it runs at the game's first start.
    void Authenticate(Delegate<void(bool)> onDone) override;
    std::string PlayerId() const override { return account.Id; }
    std::string DisplayName() const override { return account.Name; }
    void SignOut() override { account = {}; }

private:
    SignInMode mode = SignInMode::Working;
    LocalAccount account;
};

}  // namespace vx
