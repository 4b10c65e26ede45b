/// The form of a command: a function that checks its arguments against the player's rows and then changes them.
#pragma once

#include <vector>

#include "backend/game/Player.h"
#include "server/protocol/ClientRequest.h"

namespace vx::backend {

/// The answer to a request that makes no sense: an unknown command, or an argument of the wrong form.
inline constexpr ServerError BadRequest = ServerError::WrongRequestId;

/// Positions count from 1. A value of the wrong form refuses the command.
class Arguments {
public:
    explicit Arguments(const ClientRequest& clientRequest) : request(clientRequest) {}

    int32_t Int(int position) const { return Number<int32_t>(position); }
    int64_t Long(int position) const { return Number<int64_t>(position); }
    bool Flag(int position) const { return Int(position) != 0; }
    /// Any number is taken: whether it names something is for the command to find out.
    template <class Enum>
    Enum As(int position) const {
        return static_cast<Enum>(Int(position));
    }
    std::string Text(int position) const { return request.GetString(fmt::format("p{}", position)); }
    /// An id or a token, whose length is limited.
    std::string ShortText(int position) const;
    template <class Record>
    Record Object(int position) const {
        try {
            return FromJson<Record>(Text(position));
        } catch (const JsonError&) {
            throw Refusal(BadRequest);
        }
    }
    int32_t TimeZone() const { return request.timeZone; }

private:
    template <class T>
    T Number(int position) const;

    const ClientRequest& request;
};

struct Command {
    ServerCmd Id;
    void (*Run)(Player& player, const Arguments& args);
};

/// Null for a command that the game never sends.
const Command* FindCommand(ServerCmd id);

// One file a topic.
std::vector<Command> AccountCommands();
std::vector<Command> RaceCommands();
std::vector<Command> CarSeriesCommands();
std::vector<Command> GarageCommands();
std::vector<Command> ChestCommands();
std::vector<Command> ShopCommands();
std::vector<Command> RewardCommands();
std::vector<Command> BoardCommands();
std::vector<Command> ClanCommands();

}  // namespace vx::backend
