/// Makes accounts and finds them by what proves or names them.
#pragma once

#include <optional>
#include <string>

#include "backend/game/Player.h"

namespace vx::backend::Accounts {

/// Below lie the bots of the balance data and the rivals.
inline constexpr int64_t FirstPersonId = 100'001;

/// The account and user row alone, and a place on the trophy board.
void Register(World& world, const UserSaveData& user, int32_t trophies = 0);

/// `wanted` if the installation may use it, else the account that it used last, else a new one.
int64_t ChooseForLogin(World& world, const std::string& secret, int64_t wanted);
/// Lets the installation use the account, which becomes the one that it used last.
void Bind(World& world, const std::string& secret, int64_t userId);
bool IsBound(World& world, const std::string& secret, int64_t userId);

std::optional<int64_t> FindBySignInId(World& world, const std::string& signInId);
std::vector<int64_t> FindByFriendId(World& world, const std::string& friendId);

/// Fills in who the entry's `UserId` is: name, clan, social id and battle pass.
void Introduce(World& world, LeagueSaveDataBase& entry);
/// The player of that rank on the trophy board, as a row of either leaderboard.
template <class Row>
Row BoardRow(World& world, const std::vector<BoardEntry>& ranking, int rank) {
    Row row;
    row.UserId = ranking.at(rank - 1).Owner;
    row.Type = CurrencyType::Trophies;
    row.Amount = static_cast<int32_t>(ranking.at(rank - 1).Score);
    row.Rank = rank;
    Introduce(world, row);
    return row;
}

/// Sends what anybody may see of an account. It holds neither sign-in id nor token. Whoever holds the account's sign-in
/// sees besides its coins and gems, when it last played and on which version, as the account's own device would.
void SendProfile(Player& viewer, int64_t userId, bool isHolder = false);

}  // namespace vx::backend::Accounts
