/*
 * Reads numbers and short texts out of a request's arguments, and finds the command for a request
 * id in one table gathered from all topics.
 */
#include "backend/commands/Command.h"

#include <map>

#include "base/Text.h"

namespace vx::backend {

template <class T>
T Arguments::Number(int position) const {
    return Present(text::Parse<T>(Text(position)), BadRequest);
}
// The template's body is visible only here, so the two types that Int and Long need are
// instantiated for the other files to link against.
template int32_t Arguments::Number(int) const;
template int64_t Arguments::Number(int) const;

std::string Arguments::ShortText(int position) const {
    constexpr size_t longest = 512;
    std::string value = Text(position);
    Require(value.size() <= longest, BadRequest);
    return value;
}

const Command* FindCommand(ServerCmd id) {
    // Built on the first call and kept until exit. If two topics list the same id, emplace keeps
    // the earlier one.
    [[clang::no_destroy]] static const auto commands = [] {
        std::map<ServerCmd, Command> all;
        for (const auto topic : {AccountCommands, RaceCommands, CarSeriesCommands, GarageCommands, ChestCommands,
                                 ShopCommands, RewardCommands, BoardCommands, ClanCommands})
            for (const Command& command : topic()) all.emplace(command.Id, command);
        return all;
    }();
    const auto found = commands.find(id);
    return found == commands.end() ? nullptr : &found->second;
}

}  // namespace vx::backend
