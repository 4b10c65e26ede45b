/// The local player's profile: the tables of `UserData`, the device's own marks, and every question that a screen asks
/// of them. The bodies lie in profile/, one file a topic.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "data/shared/IntList.h"
#include "player/DeviceProfile.h"
#include "player/PlayerNeeds.h"
#include "player/UserData.h"
#include "server/protocol/CmdParam.h"
#include "server/protocol/ServerResponse.h"

namespace vx {

struct TimeZoneData;

struct Payment {
    bool IsPaid = false;
    std::optional<ReceiptData> Receipt;  ///< Only for a purchase in the store.
    std::string ReceiptText;             ///< Its JSON, or empty.
};

using NotEnoughMoneyAction = Delegate<void(const Price&)>;

class LocalUserData : public UserData, public DeviceProfile {
public:
    /// False once a restart or a change of account has put another profile in this one's place.
    bool IsAlive() const override { return !isRetired; }
    void Retire() { isRetired = true; }

    /// Also keeps the saved user id, the last league rank, the selected car and the time zone in step.
    void UpdateChanges(const ServerResponse& response) override;

    /// Null until a response has named a zone.
    const vx::TimeZoneData* TimeZoneData = nullptr;

    // Cars
    Ref<VehicleSaveData> GetSelectedVehicle() { return GetVehicle(SelectedVehicle.Get()); }
    /// Makes every listener of the server's table changes refresh, without a request.
    Task<> SetSelectedVehicle(VehicleType vehicle);
    /// How many items of that kind the player owns for the car, its default one included.
    int GetOwnedVehicleItems(VehicleType vehicle, VehicleItemType kind);

    // The cars won since the player last looked at them.
    void AddNewCarFlag(VehicleType vehicle);
    void RemoveNewCarFlag(VehicleType vehicle) { std::erase(newCars, vehicle); }
    void RemoveNewCarFlags() { newCars.clear(); }
    bool IsNewCar(VehicleType vehicle) const;
    bool HasNewCarFlag() const { return !newCars.empty(); }

    // Arenas and races
    /// Negative once the arena is reached.
    int NeededTrophiesToUnlockArena(const ArenaSaveData& arena);
    ArenaType GetBestArena();
    /// The best arena whose entry the player can also pay; at least the first.
    ArenaType GetBestArenaForUserActualProgress();
    static std::vector<const VehicleData*> GetArenaUnlockVehicles(ArenaType arena);
    /// The opponents; one whose car is unknown gets the first car.
    std::vector<Ref<RaceInfoSaveData>> GetLastRaceInfos();
    /// Keeps the first three opponents that start in a lane which the arena has.
    void DropUnusableOpponents(const ArenaData& arena);
    /// Shows the download popup, if any bundle that the player's progress or the extra cars need is missing.
    Task<> DownloadNeededAssets(bool needAllItems = false, std::vector<Ref<VehicleSaveData>> extraVehicles = {});

    // Chests
    std::vector<Ref<ChestSaveData>> GetOpeningInProgressChests(DateTime serverTime) const;
    /// Whether a waiting chest may start unlocking now, beside those that unlock already.
    bool CanStartUnlockingChest(DateTime serverTime);
    /// Of the four play slots.
    std::vector<Ref<ChestSaveData>> GetOpenableChests(DateTime serverTime) const;
    bool IsChestOpenableForFree(const FreeChestData& freeChest, DateTime serverTime);
    bool IsChestOpenableForFreeVideo(const FreeChestData& freeChest);
    /// A slot without a row does not count as free.
    bool HasFreeChestSlot() const;

    // Offers
    /// The unlocked arenas whose pack can still be bought.
    std::vector<const ArenaData*> GetActualArenaOffers();
    const ArenaData* GetActualArenaOffer();
    bool IsArenaOfferAvailable(ArenaType arena);
    bool IsPayingUser() const;
    const Reward* GetFreeVideoReward() const;
    /// Asks the server for new blueprint deals when the present ones are from another day.
    Task<> CheckShopDeals();

    // Seasons, missions and messages
    using UserData::GetBattlePassSaveData;
    Ref<BattlePassSaveData> GetBattlePassSaveData(DateTime serverTime);
    /// The current mission of each owned car that still has one.
    std::vector<const MissionData*> GetActualVehicleMissions();
    /// One row for each car class.
    CarSeriesEventsByClass GetCarSeriesEvents(DateTime serverTime);
    bool IsCarSeriesEventUnlocked(DateTime serverTime);
    UserInfoForReward GetUserInfoForReward();
    /// The unread ones.
    std::vector<Ref<MessageSaveData>> GetMessages() const;
    /// None for no messages.
    static std::optional<UIntList> GetMessageRewardIds(const std::vector<Ref<MessageSaveData>>& messages);

    // The counts on the menus' badges
    int GetVehiclesBadgeCount() const;
    int GetTuningBadge();
    int GetImportCarsBadge() const;
    int GetMessagesBadgeCount() const;
    int GetFreeVideoRemainingCount(DateTime serverTime) const;
    /// With `onceADay`, 0 for the rest of the day once the free-coins tab has been opened.
    int GetFreeMenuBadgeCount(DateTime serverTime, bool onceADay) const;
    int GetClaimableBattlePassRewardCount(DateTime serverTime);
    /// Of today.
    int GetClaimableDailyMissionsCount() const;
    int GetClaimableVehicleMissionsCount() const;

    // Prices. The server does the spending; the client never deducts anything.
    /// A currency without a row is never held, not even an amount of 0.
    bool HasCurrency(const CurrencyReward& amount) const;
    bool HasPrice(const Price& price) const;
    bool HasPrice(const Price* price) const { return !price || HasPrice(*price); }
    /// Soft and Hard count as held.
    bool HasPriceWithoutSoftCurrency(const Price& price) const;
    /// The first entry that the player cannot pay.
    std::optional<CurrencyReward> GetNotEnoughCurrency(const Price& price);
    /// What the player lacks of each entry.
    Price GetRemainingPrice(const Price& price);
    const Price& GetIAPPrice(const IAPData& offer, DateTime serverTime);

    // Paying
    /// Obtains the price: buys the product, shows the video or checks the currencies. A command that carries the
    /// receipt goes through `PayAndRun` instead.
    Task<Payment> HasPrice(Price price, NotEnoughMoneyAction onNotEnoughMoney,
                           std::optional<AdPlacement> placement = std::nullopt);
    /// Obtains the price and sends the command with the receipt's text as its last argument; empty when not paid.
    /// A store purchase stays on the device until the server has answered, and is reported once it is granted.
    Task<Ref<ServerResponse>> PayAndRun(Price price, ServerCmd cmd, CmdParams argumentsBeforeReceipt,
                                        NotEnoughMoneyAction onNotEnoughMoney = {},
                                        std::optional<AdPlacement> placement = std::nullopt);
    /// `PayAndRun` for an offer of the shop, with the not-enough-money popup.
    Task<Ref<ServerResponse>> BuyIAP(const IAPData* offer);
    /// Sends the purchases of this account that were paid but never answered. Called after each log-in.
    Task<> ResendKeptPurchases();

    // The present seasons, by the server's time
    static std::string GetLeagueActualSeed();
    static std::string GetClanLeagueActualSeed();
    static std::string GetClanLeagueLastSeed();
    using UserData::GetClanLeagueSaveData;
    using UserData::GetLeagueSaveData;
    Ref<LeagueSaveData> GetLeagueSaveData();
    /// Empty, and `None`, without a clan.
    Ref<ClanLeagueSaveData> GetClanLeagueSaveData();
    ClanLeagueTier GetClanLeagueTier();

    // Leaderboards. Each is fetched only while its flag is set; the flags outlive every profile.
    static inline bool NeedToGetNewLeagueLeaderboard = true;
    static inline bool NeedToGetNewGlobalLeaderboard = true;
    static inline bool NeedToGetNewFriendLeaderboard = true;
    static inline bool NeedToGetNewClanLeagueLeaderboard = true;
    /// Sets all flags but the clan league's.
    static void ResetLeaderboard();
    static void ResetClanLeaderboard() { NeedToGetNewClanLeagueLeaderboard = true; }
    /// These four give their rows by rank, the best first.
    Task<std::vector<Ref<LeagueSaveData>>> GetLeagueLeaderboard(std::string seed);
    Task<std::vector<Ref<GlobalLeaderboardSaveData>>> GetGlobalLeaderboard();
    Task<std::vector<Ref<FriendLeaderboardSaveData>>> GetFriendLeaderboard();
    Task<std::vector<Ref<ClanLeagueSaveData>>> GetClanLeagueLeaderboard(int64_t clanId, std::string seed);
    static Task<StringList> GetFacebookFriendStringList();

    // Other players and clans
    /// Fetched at most once in 30 minutes. After an error it holds no rows.
    static Task<Ref<UserData>> GetUserData(int64_t userId, int64_t clanId, DateTime serverTime);
    static void ResetUserInfos();
    Task<std::vector<Ref<ClanSaveData>>> GetRandomClans();
    /// By their score in that season, the highest first; sets each member's `Rank`.
    std::vector<Ref<ClanMemberSaveData>> GetClanMemberLeaderboard(int64_t clanId, ClanLeagueTier tier,
                                                                  const std::string& seed);
    std::vector<Ref<ClanMedalData>> GetClanMedals(const Ref<ClanSaveData>& clan) const;
    /// In the player's language.
    static std::vector<std::string> GetClanCreateErrors(const ClanSaveData& clan);

    // The main menu's checks: enter the present seasons, and show the results of finished ones once.
    Task<> CheckActualLeaderboard();
    Task<> CheckActualClanLeaderboard();
    Task<> CheckNotRewardedLeagues();
    Task<> CheckNotRewardedClanLeagues();

private:
    void RememberLeaguePosition(int32_t earlierRank, int32_t earlierScore);
    void EnsureSelectedVehicle();
    void FollowTimeZone(int32_t earlierTimeZoneId);
    ArenaType FindBestArena(bool mustAffordEntry);
    Task<Payment> Pay(Price price, NotEnoughMoneyAction onNotEnoughMoney, std::optional<AdPlacement> placement,
                      PaymentProviders::ReceiptHandler onReceipt);
    Task<> ShowFinishedWeek(Ref<LeagueSaveData> week);

    std::vector<VehicleType> newCars;
    bool isRetired = false;
};

}  // namespace vx
