/// A social network with one member, whose friends are players of the local server.
#pragma once

#include <boost/describe/class.hpp>

#include "base/Enum.h"
#include "base/Task.h"
#include "services/social/SocialNetwork.h"

namespace vx {

VX_ENUM(SocialMode, Working, InitFailure, GraphError, NoFriends, IdMe);
BOOST_DESCRIBE_STRUCT(AccessToken, (), (UserId, TokenString, Permissions))

class SimulatedSocialNetwork : public Object, public SocialNetwork {
public:
    void SetMode(SocialMode value) { mode = value; }

    void Init(Action onDone) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name) override;

    void LogInWithReadPermissions(std::vector<std::string> permissions, Action onDone) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    void GraphGet(const std::string& path, Delegate<void(const GraphResult&)> onAnswer) override;

private:
    Task<> AskPlayer(std::vector<std::string> permissions);
    GraphResult Answer(const std::string& path) const;

    SocialMode mode = SocialMode::Working;
    bool isInitialized = false;
    /// The id stays after a log-out; the token does not.
    AccessToken session;
    Task<> openDialog;
};

}  // namespace vx
