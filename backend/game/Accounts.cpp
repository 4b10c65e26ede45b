/*
 * Creates accounts, ties them to installations and puts together what others may see of them. A
 * login hands its secret to `ChooseForLogin`, which picks a bound account or signs up a new one,
 * and then binds it again so that it counts as used last. `Introduce` is the shared step that
 * names a player in league rows and on the boards, and `SendProfile` relies on it too. All state
 * lives in the `World`, partly as rows and partly in tables reached by SQL.
 */
#include "backend/game/Accounts.h"

#include "backend/game/Inbox.h"
#include "backend/game/Rivals.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend::Accounts {
namespace {

// The installations table holds this hash, not the secret. Whatever reads or writes that table
// must hash in the same way, or known installations would no longer be found.
std::string HashOf(const std::string& secret) {
    return ToHex(Crypto::Sha256(AsBytes(secret)));
}

// For a rival the answer comes from `Rivals`, not from a stored pass. For others only the pass of
// the current seed counts.
bool HasPaidBattlePass(World& world, int64_t userId) {
    if (Rivals::Contains(userId)) return Rivals::BuysBattlePass(userId);
    return world.Rows.Get(BattlePassSaveData(userId, BattlePassData::GetActualSeed(world.Now))).IsPaid;
}

// Starts from an empty row and copies only the fields listed, so a field added to `UserSaveData`
// stays hidden until somebody lists it here.
UserSaveData PublicPartOf(const UserSaveData& user, bool isHolder) {
    UserSaveData shown;
    const auto copy = [&](auto... fields) { ((shown.*fields = user.*fields), ...); };
    using User = UserSaveData;
    copy(&User::Id, &User::Name, &User::RegDate, &User::CountryCode, &User::AvatarId, &User::FacebookID, &User::ClanId,
         &User::SelectedVehicle, &User::MaxTrophy, &User::PlayCount, &User::TotalEarn, &User::RacePos1, &User::RacePos2,
         &User::RacePos3, &User::RacePos4);
    if (isHolder) copy(&User::LastLoginDate, &User::Version);
    return shown;
}

int64_t SignUp(World& world) {
    const GeneralData& general = *GeneralData::GetData();
    UserSaveData user;
    // A counter value of 1 gives 100'001, the first id for people.
    user.Id = FirstPersonId - 1 + world.Db.IncrementCounter("people");
    user.Name = fmt::format("Player{}", user.Id);
    user.RegDate = user.LastLoginDate = world.Now;
    user.AvatarId = 1;
    user.SelectedVehicle = general.FirstVehicle;
    user.IsActive = true;
    // The account and its user row must exist before a `Player` is made for the id and given its
    // items.
    Register(world, user);

    Player player(world, user.Id);
    player.Give(general.PlayerInitialItems);
    Inbox::Post(player, MessageType::welcome);
    player.SaveAccount();
    return user.Id;
}

}  // namespace

// An empty social id is stored as NULL, which equals nothing in SQL, so `FindByFriendId` doesn't
// match accounts that have none. The balance is adjusted even by 0, for the place on the board.
void Register(World& world, const UserSaveData& user, int32_t trophies) {
    world.Db.Execute("INSERT INTO accounts (id, state, friend_id) VALUES (?, ?, NULLIF(?, ''))",
                     {user.Id, ToJson(AccountState()), user.FacebookID});
    world.Rows.Put(user);
    world.AdjustBalance(user.Id, CurrencyType::Trophies, trophies);
}

int64_t ChooseForLogin(World& world, const std::string& secret, int64_t wanted) {
    // The comparison sorts as 1 or 0, so the wanted account comes first if it is bound. With
    // accounts 7 (last use 40) and 9 (last use 55), wanting 7 gives 7, and wanting 8 gives 9.
    const auto known = world.Db.SelectNumber(
        "SELECT account FROM installations WHERE secret_hash = ? ORDER BY account = ? DESC, last_use DESC LIMIT 1",
        {HashOf(secret), wanted});
    const int64_t userId = known ? *known : SignUp(world);
    Bind(world, secret, userId);
    return userId;
}

void Bind(World& world, const std::string& secret, int64_t userId) {
    // `last_use` is a running number, not a time, so two logins at the same moment still have an
    // order.
    world.Db.Execute("REPLACE INTO installations VALUES (?, ?, ?)",
                     {HashOf(secret), userId, world.Db.IncrementCounter("logins")});
}

bool IsBound(World& world, const std::string& secret, int64_t userId) {
    return !world.Db
                .Select("SELECT 1 FROM installations WHERE secret_hash = ? AND account = ?", {HashOf(secret), userId})
                .empty();
}

std::optional<int64_t> FindBySignInId(World& world, const std::string& signInId) {
    return world.Db.SelectNumber("SELECT id FROM accounts WHERE sign_in_id = ?", {signInId});
}

// Several accounts may share one social id, so all of them are returned.
std::vector<int64_t> FindByFriendId(World& world, const std::string& friendId) {
    std::vector<int64_t> ids;
    for (const SqlRow& row : world.Db.Select("SELECT id FROM accounts WHERE friend_id = ?", {friendId}))
        ids.push_back(row[0].Number);
    return ids;
}

// The user row must exist, or `value()` throws. `SendProfile` makes sure of that before it gets
// here.
void Introduce(World& world, LeagueSaveDataBase& entry) {
    const UserSaveData user = world.Rows.FindOf<UserSaveData>(entry.UserId).value();
    entry.UserName = user.Name;
    entry.ClanId = user.ClanId;
    entry.FBID = user.FacebookID;
    entry.HasBattlePass = HasPaidBattlePass(world, entry.UserId);
}

void SendProfile(Player& viewer, int64_t userId, bool isHolder) {
    World& world = viewer.World;
    // An unknown id is refused before anything has been sent.
    const UserSaveData user = Present(world.Rows.FindOf<UserSaveData>(userId), ServerError::UserNotFound);
    viewer.Out.SendUserInfo(PublicPartOf(user, isHolder));
    std::vector<CurrencyType> shownAmounts{CurrencyType::XP, CurrencyType::Trophies};
    if (isHolder) shownAmounts.insert(shownAmounts.end(), {CurrencyType::Soft, CurrencyType::Hard});
    for (const CurrencyType type : shownAmounts)
        viewer.Out.SendUserInfo(world.Rows.Get(CurrencySaveData(userId, type)));

    const auto ranking = world.Rows.Ranking(DbTables::Currencies, TrophyBoard);
    viewer.Out.SendUserInfo(BoardRow<GlobalLeaderboardSaveData>(world, ranking, RankOf(ranking, userId)));

    LeagueSaveData week = world.Rows.Get(LeagueSaveData(userId, LeagueTierData::GetActualSeed(world.Now)));
    Introduce(world, week);
    viewer.Out.SendUserInfo(week);

    // A fresh row that carries only the paid mark. The stored progress is not loaded and so not
    // shown, and the mark is right for rivals too.
    BattlePassSaveData pass(userId, BattlePassData::GetActualSeed(world.Now));
    pass.IsPaid = week.HasBattlePass;
    viewer.Out.SendUserInfo(pass);
    if (const auto clan = world.Rows.FindOf<ClanSaveData>(user.ClanId)) viewer.Out.SendUserInfo(*clan);
}

}  // namespace vx::backend::Accounts
