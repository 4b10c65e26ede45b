/// Inbox messages: the templates of the balance data, and a message as the server composes it.
#pragma once

#include <string>
#include <vector>

#include "data/IData.h"
#include "data/economy/IAPType.h"
#include "data/rewards/ServerReward.h"

namespace vx {

VX_ENUM(MessageType, none = 0, welcome = 1, welcomeBack = 2);

// A template taken from the balance tables by its `MessageType`. Its texts are ids, so the words
// shown depend on the language in use when they are looked up.
struct MessageData : IData<MessageData, MessageType> {
    MessageType Type = MessageType::none;
    std::string Title;  ///< A text id, as is `Text`.
    std::string Text;
    std::string Link;
    vx::Reward Reward;
    std::vector<ChestReward> ChestRewards;
};
// Boost.Describe knows only the members named here. A field added to the struct but not to this
// list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(MessageData, (), (Type, Title, Text, Link, Reward, ChestRewards))

struct ServerMessage {
    std::string Title;
    std::string Text;
    std::string Link;
    int32_t DurationHours = 0;
    int32_t Platform = 0;
    std::string Version;
    std::vector<CurrencyReward> RewardCurrencies;
    std::vector<VehicleReward> Vehicles;
    std::vector<ChestReward> Chests;
    std::vector<IAPType> IAPs;
    bool BattlePass = false;

    // Tests whether the lists have entries, not what the entries hold, so a currency reward with
    // an amount of zero still counts. A message with nothing but texts gives false. A new kind of
    // reward has to be added to this condition as well.
    bool HasReward() const {
        return !RewardCurrencies.empty() || !Vehicles.empty() || !Chests.empty() || !IAPs.empty() || BattlePass;
    }
};
BOOST_DESCRIBE_STRUCT(ServerMessage, (),
                      (Title, Text, Link, DurationHours, Platform, Version, RewardCurrencies, Vehicles, Chests, IAPs,
                       BattlePass))

struct UserMessage {
    int64_t UserID = 0;
    ServerMessage Message;
};
BOOST_DESCRIBE_STRUCT(UserMessage, (), (UserID, Message))

}  // namespace vx
