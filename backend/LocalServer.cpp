/*
 * Runs the game and its HTTPS front together in this process, and lets the owner steer both. The
 * constructor claims the data folder, opens the database in it, and then gives the game to the
 * front. Changes to an account pass through `GameService::Administer`, so a refusal there reaches
 * the caller as `std::invalid_argument`. The calls that imitate trouble set fields of
 * `front->Faults` and touch no account.
 */
#include "backend/LocalServer.h"

#include "backend/GameService.h"
#include "backend/game/Inbox.h"
#include "backend/game/Veteran.h"
#include "backend/web/HttpsFront.h"
#include "base/Settings.h"

namespace vx::backend {
namespace {

/// Only its owner may enter it, since the database holds sign-in ids and tokens.
Files::FolderLock ClaimFolder(const Path& folder) {
    auto lock = Files::FolderLock::TryAcquire(folder);
    if (!lock) throw FileError(folder, "another game server is using this folder");
    // This waits for the lock, so that a folder in use by another server is left as it is. The new
    // permissions replace the old: group and others lose theirs.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return std::move(*lock);
}

void SetBan(Player& player, DateTime until, bool isPermanent) {
    auto ban = player.GetSingle<BannedUsersSaveData>();
    ban.Time = until;
    ban.IsPermanent = isPermanent;
    player.Save(ban);
}

}  // namespace

// Members are made in the order of their declaration: the lock must be held before the database
// opens, and the front needs the game. Destruction runs backwards, so the lock goes after both.
LocalServer::LocalServer(const Path& dataFolder, int port)
    : folder(std::filesystem::absolute(dataFolder) / "server"),
      folderLock(ClaimFolder(folder)),
      game(std::make_unique<GameService>(folder / "game.db")),
      front(std::make_unique<HttpsFront>(*game, ProvideCertificate(folder), port)) {}

// Defined here because the header only declares the types that the two `unique_ptr`s delete.
LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const {
    return fmt::format("https://localhost:{}", front->Port());
}

Path LocalServer::CertificateFile() const {
    return front->CertificateFile();
}

void LocalServer::ConfigureClient() const {
    for (const char* name : {"GameServerAddress", "ContentStorageAddress", "ReachabilityProbeAddress",
                             "GeolocationAddress", "SocialGraphAddress"})
        Settings::Set(name, Address());
    Settings::Set("TrustedCertificateFile", CertificateFile().string());
}

int64_t LocalServer::MakeVeteran(const std::string& installationSecret) {
    const int64_t userId = game->AccountOf(installationSecret);
    // Qualified, since the plain name would find this member function instead.
    game->Administer(userId, backend::MakeVeteran);
    return userId;
}

void LocalServer::Grant(int64_t userId, const Reward& reward) {
    game->Administer(userId, [&](Player& player) { player.Give(reward); });
}

void LocalServer::SendMessage(int64_t userId, const ServerMessage& message) {
    game->Administer(userId, [&](Player& player) { Inbox::Post(player, message); });
}

std::map<CurrencyType, int64_t> LocalServer::Ledger(int64_t userId) const {
    return game->Ledger(userId);
}

int64_t LocalServer::CommitCount() const {
    return game->CommitCount();
}

void LocalServer::Ban(int64_t userId, std::optional<TimeSpan> duration) {
    // Two hours give an end two hours from now and no permanent flag. No duration gives an end of
    // now, and the flag alone makes the ban last.
    game->Administer(userId,
                     [&](Player& player) { SetBan(player, player.Now() + duration.value_or(TimeSpan()), !duration); });
}

void LocalServer::Unban(int64_t userId) {
    game->Administer(userId, [](Player& player) { SetBan(player, DateTime::MinValue(), false); });
}

void LocalServer::SetMaintenance(bool isOn) {
    front->Faults.IsInMaintenance = isOn;
}

void LocalServer::SetServerVersion(std::optional<std::string> version) {
    front->Faults.SetServerVersion(std::move(version));
}

void LocalServer::DropReplies(int count) {
    front->Faults.RepliesToDrop = count;
}

void LocalServer::DelayReplies(TimeSpan delay) {
    front->Faults.ReplyDelaySeconds = delay.TotalSeconds();
}

int LocalServer::HeldReplies() const {
    return front->Faults.HeldReplies();
}

void LocalServer::SetCountryLookup(CountryLookup state) {
    front->Faults.CountryLookup = state;
}

}  // namespace vx::backend
