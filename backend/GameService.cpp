#include "backend/GameService.h"

#include "backend/commands/Command.h"
#include "backend/game/Accounts.h"
#include "backend/game/League.h"
#include "backend/game/Population.h"
#include "backend/game/WholeState.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "server/protocol/FieldText.h"
#include "server/protocol/ServerResponse.h"
#include "server/protocol/Wire.h"

namespace vx::backend {
namespace {

/// A client resends within seconds, and has few commands under way.
constexpr int RepliesKept = 256;
constexpr size_t LongestRequestId = 32;

/// The stored answer to a request. Two commands may share a request id, so a hash of the request is part of the key.
class KeptReply {
public:
    KeptReply(Database& database, const ClientRequest& request)
        : db(database),
          account(request.userID),
          requestId(request.requestID),
          hash(ToHex(Crypto::Sha256(AsBytes(ToJson(request))))) {}

    std::optional<ServerResponse> Find() {
        const auto json =
            db.SelectText("SELECT json FROM replies WHERE account = ? AND request_id = ? AND request_hash = ?",
                          {account, requestId, hash});
        return json ? std::optional(FromJson<ServerResponse>(*json)) : std::nullopt;
    }

    void Store(const ServerResponse& response) {
        const int64_t number =
            db.SelectNumber("SELECT max(number) FROM replies WHERE account = ?", {account}).value() + 1;
        db.Execute("INSERT INTO replies VALUES (?, ?, ?, ?, ?)", {account, number, requestId, hash, ToJson(response)});
        db.Execute("DELETE FROM replies WHERE account = ? AND number <= ?", {account, number - RepliesKept});
    }

private:
    Database& db;
    int64_t account;
    std::string requestId;
    std::string hash;
};

ClientRequest ReadRequest(std::string_view body) {
    try {
        ClientRequest request = Wire::DecodeRequest(body);
        request.UndoReplaceParams();
        return request;
    } catch (const FormatError&) {
        throw Refusal(BadRequest);
    }
}

/// The account that the request acts for.
int64_t Authenticate(World& world, const ClientRequest& request, const std::string& secret) {
    if (request.cmd == ServerCmd::user_login) return Accounts::ChooseForLogin(world, secret, request.userID);
    Require(Accounts::IsBound(world, secret, request.userID), ServerError::LoginFailed);
    if (request.cmd != ServerCmd::user_loginBySocialUserId) return request.userID;
    const int64_t userId =
        Present(Accounts::FindBySignInId(world, Arguments(request).ShortText(1)), ServerError::UserNotFound);
    Accounts::Bind(world, secret, userId);
    return userId;
}

/// A banned player's log-in succeeds, since only its ban row tells the client why it must stop. A refused command
/// brings that row too, so that a ban that begins during play is told with its end.
void RefuseIfBanned(Player& player) {
    const auto ban = player.GetSingle<BannedUsersSaveData>();
    Require(!ban.IsBannedNow(player.Now()),
            ban.IsPermanent ? ServerError::UserPermanentBanned : ServerError::UserTemporaryBanned);
}

ServerResponse Apply(const Command& command, Player& player, const ClientRequest& request) {
    const auto catchUpIfDue = [&] {
        const bool isDue = player.Now() >= player.State.CatchUpAt;
        if (isDue) CatchUp(player);
        return isDue;
    };
    const bool hasTimePassed = catchUpIfDue();
    command.Run(player, Arguments(request));
    // After the command's own rows: the client takes the first car row for the car that the command was about.
    if (catchUpIfDue() || hasTimePassed || player.KeptRefusal) SendWholeState(player);
    player.SaveAccount();

    ServerResponse response;
    response.Bind(request);
    if (player.KeptRefusal) {
        response.error = player.KeptRefusal->Error;
        response.msg = player.KeptRefusal->Why;
    }
    response.userID = player.Id();
    *response.DatabaseChanges = player.Out.Build();
    return response;
}

/// `refused` names the account whose command was refused, once the account was found.
ServerResponse Run(World& world, const Command& command, const ClientRequest& request, const std::string& secret,
                   std::optional<int64_t>& refused) {
    Player player(world, Authenticate(world, request, secret));
    // A log-in does no harm twice, and its answer must be fresh.
    if (IsLogin(request.cmd)) return Apply(command, player, request);

    KeptReply kept(world.Db, request);
    if (auto earlier = kept.Find()) return std::move(*earlier);
    refused = player.Id();
    RefuseIfBanned(player);
    const int64_t writesBefore = world.Db.WriteCount();
    ServerResponse response = Apply(command, player, request);
    refused.reset();
    if (world.Db.WriteCount() != writesBefore) kept.Store(response);
    return response;
}

/// Where the sequence of the transactions' chances stands; it begins with the date on which the database was made.
constexpr const char* ChancesCounter = "chances";

/// Neighbouring numbers are mixed apart, as seeds that differ in a bit begin alike.
SeededRandom ChancesOf(int64_t number) {
    auto mixed = static_cast<uint64_t>(number) + 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return SeededRandom(static_cast<int32_t>((mixed ^ (mixed >> 31)) & 0x7FFFFFFF));
}

}  // namespace

GameService::GameService(const Path& databaseFile)
    : db(databaseFile), recordings(db, Files::ContentFolder() / "recordings.zip"), logCopier(db, mutex) {
    Transact("start", [](World&) {});
}

void GameService::Transact(std::string cause, const std::function<void(World&)>& work) {
    const std::lock_guard lock(mutex);
    const DateTime now = Clock::UtcNow();
    db.Transact([&] {
        // A command's chances follow from the commands before it, not from the moment that it arrives, which a longer
        // load or a slower download moves. Only a transaction that draws moves the sequence on, so that reads stay
        // reads.
        int64_t chances = db.GetCounter(ChancesCounter);
        if (chances == 0) db.SetCounter(ChancesCounter, chances = now.Ticks());
        World world{db, RowStore(db), recordings, shapes, now, ChancesOf(chances), std::move(cause)};
        const SeededRandom undrawn = world.Random;
        AdvancePopulation(world);
        work(world);
        if (world.Random != undrawn) db.SetCounter(ChancesCounter, chances + 1);
    });
}

std::string GameService::HandleCommand(std::string_view authorization, std::string_view body) {
    ServerResponse response;
    std::optional<int64_t> refused;
    try {
        const ClientRequest request = ReadRequest(body);
        response.Bind(request);
        Require(request.IsValidData(request.checkSum), ServerError::InvalidChecksum);
        Require(request.requestID.size() <= LongestRequestId, BadRequest);
        const std::string secret = Present(Wire::DecodeAuthorization(authorization), ServerError::LoginFailed);
        const Command& command = Present(FindCommand(request.cmd), BadRequest);
        Transact(ToString(request.cmd), [&](World& world) {
            response = Run(world, command, request, secret, refused);
            response.ServerTime = world.Now.Ticks();
        });
    } catch (const Refusal& refusal) {
        response.error = refusal.Error;
        if (refused) TellTheTruth(*refused, response);
    }
    return Wire::EncodeResponse(response);
}

/// A command is refused most often because the client's copy of the account was behind, as when coins were spent
/// elsewhere. Its screens then show the account as it is, and not as they had hoped.
void GameService::TellTheTruth(int64_t userId, ServerResponse& refusal) {
    Transact("refusal", [&](World& world) {
        Player player(world, userId);
        SendWholeState(player);
        *refusal.DatabaseChanges = player.Out.Build();
    });
}

std::optional<std::string> GameService::ReadPlayback(const std::string& path) {
    const std::lock_guard lock(mutex);
    return recordings.ReadPlayback(path);
}

int64_t GameService::AccountOf(const std::string& installationSecret) {
    int64_t userId = 0;
    Transact("sign-up", [&](World& world) { userId = Accounts::ChooseForLogin(world, installationSecret, 0); });
    return userId;
}

void GameService::Administer(int64_t userId, const std::function<void(Player&)>& change) {
    try {
        Transact("administration", [&](World& world) {
            Player player(world, userId);
            League::SettleFinishedWeeks(player);
            change(player);
            player.RequestCatchUp();
            player.SaveAccount();
        });
    } catch (const Refusal& refusal) {
        throw std::invalid_argument(fmt::format("Account {} cannot be changed: {}", userId, refusal.Error));
    }
}

int64_t GameService::CommitCount() {
    const std::lock_guard lock(mutex);
    return db.CommitCount();
}

std::map<CurrencyType, int64_t> GameService::Ledger(int64_t userId) {
    const std::lock_guard lock(mutex);
    std::map<CurrencyType, int64_t> balances;
    for (const SqlRow& row :
         db.Select("SELECT currency, sum(change) FROM ledger WHERE account = ? GROUP BY currency", {userId}))
        balances[static_cast<CurrencyType>(row[0].Number)] = row[1].Number;
    return balances;
}

}  // namespace vx::backend
