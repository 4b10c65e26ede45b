/// A logged-in profile with a scripted server, and a record of what it asks of the layers above.
#pragma once

#include "base/Text.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"
#include "tests/support/server/ScriptedServer.h"

namespace vx::test {

using TableTexts = std::vector<std::pair<DbTables, std::string>>;

// Each pair is a table and a JSON array of its rows. The response is addressed to the scripted
// server's user, and a caller that needs another sets userID afterwards.
inline ServerResponse ResponseWith(const TableTexts& changes, const TableTexts& deleted = {}) {
    ServerResponse response{.userID = ScriptedServer::UserId};
    for (const auto& [table, json] : changes) response.DatabaseChanges->AddChange(table, json);
    for (const auto& [table, json] : deleted) response.DatabaseChanges->AddDeleted(table, json);
    return response;
}

/// The text of a table that holds these rows.
template <class... Row>
std::string TextOf(const Row&... rows) {
    // The rows may differ in type, since each is turned into a JSON row first. At least one is
    // needed, or the vector has no element type to deduce.
    return JsonRow::ToJsonArray(std::vector{rows.ToRow()...});
}

// Plays the three layers above the profile in one object. Most requests leave a line in Calls in
// the order they come, and the fields with default values set the answers, so a test changes a
// field before it acts.
struct Surroundings : PaymentProviders, PlayerPrompts, PlayerHost {
    // The call is recorded before the hook runs, so a hook finds it as the last entry. The empty
    // task counts as finished and holds nobody up.
    Task<> Note(std::string call) {
        Calls.push_back(std::move(call));
        OnCall();
        return {};
    }

    // Follows the order of a store: the receipt goes to the handler first, and only then is the
    // confirmation awaited. A failed purchase skips the handler but still uses up an order number,
    // so the second purchase is order-2 either way.
    Task<std::optional<PurchaseResponse>> Purchase(IAPProduct product, ReceiptHandler beforeConfirming) override {
        PurchaseResponse response{.ResponseCode = StoreAnswer,
                                  .PurchaseFailureReason = PurchaseFailureReason::UserCancelled};
        response.ReceiptData.productID = product.Name;
        response.ReceiptData.receipt = fmt::format("order-{}", ++Orders);
        if (StoreAnswer == PurchaseResponseCode::Success) beforeConfirming(response.ReceiptData);
        co_await StoreConfirmation;
        co_return response;
    }
    Task<> HandleError(PurchaseResponseCode, PurchaseFailureReason reason) override { return Note(ToString(reason)); }
    void SendBoughtAnalytics(const ReceiptData& receipt) override { Note("bought " + receipt.receipt); }
    Task<bool> ShowAd(AdPlacement) override { co_return WatchesAds; }

    void ShowNotEnoughMoneyPopup(const Price&) override { Note("not enough money"); }
    Task<> ShowRewardReceivedPopup(Ref<DatabaseChanges>, ServerRewardReason reason) override {
        return Note(ToString(reason));
    }
    // The bundles count as loaded before the call is noted, so a hook that runs on it already
    // finds them.
    Task<> ShowDownloadAssetsPopup(std::vector<std::string> bundles) override {
        Loaded.insert(Loaded.end(), bundles.begin(), bundles.end());
        return Note("download");
    }
    Task<> ShowRateNowPopup() override { return Note("rate"); }
    // Asks the profile for the week's leaderboard first, so the note appears only after that
    // request has been answered.
    Task<> ShowLeagueLastWeekResult(Ref<LeagueSaveData> week) override {
        co_await UserManager::Me()->GetLeagueLeaderboard(week->Seed);
        co_await Note("week " + week->Seed);
    }
    Task<> ShowLeagueDivisionChange(LeagueTier tier) override { return Note(ToString(tier)); }
    Task<> ShowClanLeagueLastSeasonResult(Ref<ClanLeagueResultSaveData>) override { return Note("clan result"); }

    void StartAnalytics(int64_t userId) override { Note(fmt::format("analytics {}", userId)); }
    void SetTimeZone(int32_t id) override { Note(fmt::format("zone {}", id)); }
    void RefreshShowroom(Ref<VehicleSaveData> selected) override { InShowroom = selected->Type; }
    Task<std::vector<std::string>> GetFriendIds() override { co_return {"f1", "f2"}; }
    bool IsAssetBundleLoaded(const std::string& bundle) override { return std::ranges::count(Loaded, bundle) > 0; }
    void OpenWebAddress(const std::string& url) override { Note(url); }

    std::vector<std::string> Calls;
    Action OnCall;
    PurchaseResponseCode StoreAnswer = PurchaseResponseCode::Success;
    // Finished by default, so purchases go straight through. A pending task here holds them
    // between receipt and confirmation.
    Task<> StoreConfirmation;
    int Orders = 0;
    bool WatchesAds = true;
    std::vector<std::string> Loaded;
    VehicleType InShowroom = VehicleType::None;
};

class ProfileTest : public testing::Test {
protected:
    static constexpr int64_t MyId = ScriptedServer::UserId;

    // The three needs are in place before the user manager starts, and the profile then receives
    // its user row, so a test begins with a known player and no currency rows.
    void SetUp() override {
        LoadDataBase();
        FollowClientInfo();
        PlayerNeeds::Payments = around;
        PlayerNeeds::Prompts = around;
        PlayerNeeds::Host = around;
        UserManager::Instance()->Init();
        me = UserManager::Me();
        Receive({{DbTables::User, R"([{"id":"42"}])"}});
    }

    // Goes straight into the profile, past the server, so it leaves nothing in server.Calls().
    void Receive(const TableTexts& changes, const TableTexts& deleted = {}) {
        me->UpdateChanges(ResponseWith(changes, deleted));
    }
    // The row states the whole amount held, not a difference.
    void Hold(CurrencyType type, int32_t amount) {
        Receive({{DbTables::Currencies, TextOf(CurrencySaveData(MyId, type, amount))}});
    }
    // A user_login starts from a new user manager, as after a restart, so only what is stored on
    // the device carries over. Any other command runs on the profile that is already there. The
    // reply is queued before the command is run, because the scripted server needs it by then.
    void LogIn(const TableTexts& state, ServerCmd cmd = ServerCmd::user_login, int64_t userId = MyId) {
        if (cmd == ServerCmd::user_login) {
            UserManager::Destroy();
            UserManager::Instance()->Init();
        }
        ServerResponse response = ResponseWith(state);
        response.userID = userId;
        response.DatabaseChanges->AddChange(DbTables::User, fmt::format(R"([{{"id":"{}"}}])", userId));
        server.Queue(response);
        Await(ServerManager::Instance()->RunCommand(cmd));
        // Fetched again, since the old reference would still point to the profile of the destroyed
        // manager.
        me = UserManager::Me();
    }

    const DateTime now = TestDate;
    ScriptedServer server;
    // Made anew for each test, so neither the record nor the order numbers carry over.
    const Ref<Surroundings> around = MakeRef<Surroundings>();
    Ref<LocalUserData> me;
};

}  // namespace vx::test
