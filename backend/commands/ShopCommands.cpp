/// All that is bought: offers, coins, the sale, the monthly card and the battle pass.
#include "backend/commands/Command.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/FreeCoinVideoData.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/shared/ReceiptData.h"
#include "server/protocol/SimulatedServices.h"

namespace vx::backend {
namespace {

using enum ServerError;

constexpr int MonthlyCardDays = 30;

/// The payment of a command whose last argument is a receipt, or empty for a price in currencies.
class Checkout {
public:
    // An empty text leaves `order` empty, which suits a price in currencies; `Pay` refuses it for
    // a store price. Text that can't be parsed and a receipt that fails a check end in the same
    // refusal.
    Checkout(Player& buyer, const std::string& receiptText) : player(buyer) {
        if (receiptText.empty()) return;
        try {
            const auto receipt = FromJson<ReceiptData>(receiptText);
            order = StoreReceipt::Verify(receipt.receipt);
            Require(order && order->ProductId == receipt.productID && receipt.token == ReceiptData::BuildToken(),
                    InvalidPurchaseReceipt);
        } catch (const JsonError&) {
            throw Refusal(InvalidPurchaseReceipt);
        }
    }

    /// True for a receipt that has been granted. Its sender has missed the answer, and now gets the whole state.
    bool AnswerRepeat() {
        // Looks for the order's id alone, whichever account it was recorded for. Without an order
        // there is nothing to repeat, and the database isn't asked.
        const bool isRepeat =
            order && !player.World.Db.Select("SELECT 1 FROM orders WHERE id = ?", {order->OrderId}).empty();
        if (isRepeat) player.RequestCatchUp();
        return isRepeat;
    }

    // Call it after `AnswerRepeat` and after the checks of the sale itself. For a store price it
    // records the order, which is what makes the same receipt a repeat from then on.
    void Pay(const Price& price) {
        if (!price.IsIAP()) return player.Charge(price);
        // The constructor compared the order with the product that the receipt names; this
        // compares it with the product being sold. Without it, a receipt for a cheap product would
        // pay for a dear one.
        Require(order && order->ProductId == price.Product.Name, InvalidPurchaseReceipt);
        player.World.Db.Execute("INSERT INTO orders VALUES (?, ?)", {order->OrderId, player.Id()});
        PurchaseSaveData purchase;
        purchase.UserId = player.Id();
        purchase.ProductId = order->ProductId;
        purchase.IsValid = true;
        purchase.Time = player.Now();
        player.Save(purchase);
    }

private:
    Player& player;
    // Empty when the command came without a receipt.
    std::optional<StoreOrder> order;
};

void BuyIap(Player& player, const Arguments& args) {
    Checkout checkout(player, args.Text(2));
    // Must come before the checks on the offer. The first delivery has already raised the count,
    // so a repeat might be refused as sold out instead of getting its answer.
    if (checkout.AnswerRepeat()) return;
    const IAPData& offer = Present(IAPData::GetData(args.As<IAPType>(1)), ShopBuyFailed);
    auto bought = player.Get<ShopSaveData>(offer.Type);
    const int32_t count = bought.GetBuyCount(player.Now());
    // An offer is locked if it is the survival pack of an arena above the player's highest. A pack
    // of the third arena is refused to a player who has reached the second; an offer that is no
    // arena's pack passes.
    const auto isLockedPack = [&](const ArenaData* arena) {
        return arena->SurvivalPackType == offer.Type && arena->Type > player.HighestArena().Type;
    };
    Require(offer.IsBuyable(count) && std::ranges::none_of(ArenaData::GetSortedDatas(), isLockedPack), ShopBuyFailed);
    // The price depends on the count before this purchase, so it has to be taken before the count
    // goes up.
    checkout.Pay(offer.GetPrice(count));

    UserInfoForReward context = player.RewardContext();
    // A blueprint deal pays for the arena stored with the deal, not for the player's present one,
    // with `Arena1` as the least.
    if (offer.IsBlueprintOffer) context.ArenaType = std::max(bought.ArenaType, ArenaType::Arena1);
    SeededRandom random = offer.GetRandom(player.Now());
    player.Award(ServerRewardReason::BuyIAP, offer.Reward.GetReward(random, context));
    // Built on the count as of now, not on the stored field. If 3 are stored from an earlier day
    // and today's count is 0, this saves 1, where an increment would save 4.
    bought.BuyCount = count + 1;
    ++bought.BuyCountAllTime;
    bought.LastBuyDate = player.Now();
    player.Save(bought);
}

/// A deal stays for its day, even when the player reaches another arena.
void UpdateShopDealArena(Player& player, const Arguments&) {
    for (const IAPData* offer : IAPData::GetDatas()) {
        if (!offer->IsBlueprintOffer) continue;
        auto deal = player.Get<ShopSaveData>(offer->Type);
        // Read before `LastBuyDate` is overwritten below. That field also dates the deal, so it
        // moves on even when nothing has been bought.
        const bool isNewDay = deal.IsNewDay(player.Now());
        if (isNewDay || deal.ArenaType == ArenaType::None) deal.ArenaType = player.HighestArena().Type;
        if (isNewDay) deal.BuyCount = 0;
        deal.LastBuyDate = player.Now();
        player.Save(deal);
    }
}

void ConvertGoldToCoin(Player& player, const Arguments& args) {
    const int32_t coins = args.Int(1);
    // Refuses zero and negative amounts before a price is worked out. The client names only the
    // coins; the gold they cost is computed here.
    Require(coins > 0, ShopBuyFailed);
    player.Charge({.Currencies = {{CurrencyType::Hard, GeneralData::GetData()->GetGoldPrice(coins)}}});
    player.Award(ServerRewardReason::ConvertGoldToCoin, Reward{.Currencies = {{CurrencyType::Soft, coins}}});
}

void ShowFreeCoinVideo(Player& player, const Arguments&) {
    auto videos = player.GetSingle<FreeCoinVideoSaveData>();
    const int32_t watched = videos.GetVideoCount(player.Now());
    // With a limit of 5, counts 0 to 4 pass, which makes five videos a day.
    Require(watched < GeneralData::GetData()->FreeCoinVideoPerDay, FreeCoinVideoMaxed);
    const auto& prizes = FreeCoinVideoData::GetDatas();
    // Needs an entry for exactly the player's highest arena; there is no fallback to a lower one.
    // A refusal leaves the day's count as it was.
    const auto prize = std::ranges::find(prizes, player.HighestArena().Type, &FreeCoinVideoData::ArenaType);
    Require(prize != prizes.end(), FreeCoinVideoFailed);
    player.Award(ServerRewardReason::FreeCoinVideo, (*prize)->Reward.Reward);
    videos.VideoCount = watched + 1;
    videos.LastShowTime = player.Now();
    player.Save(videos);
}

void BuyWeeklyReward(Player& player, const Arguments& args) {
    Checkout checkout(player, args.Text(3));
    if (checkout.AnswerRepeat()) return;
    auto sale = player.Get<WeeklyRewardSaveData>(WeeklyRewardData::GetActualSeed(player.Now()), player.Now());
    // The client must name the sale and the step that the server has now. A request made before
    // the sale turned, or before the step was bought, is refused rather than charged for the next
    // step.
    Require(sale.Id == args.Int(1) && sale.ActualIndex == args.Int(2), WeeklyRewardBuyFailed);
    checkout.Pay(Present(sale.GetPrice(), WeeklyRewardBuyFailed));
    player.Award(ServerRewardReason::WeeklyReward,
                 sale.GetWeeklyRewardData()->GetReward(sale.ActualIndex, player.RewardContext()).value());
    // The price and the reward both belong to the old index, so the step moves on last.
    ++sale.ActualIndex;
    player.Save(sale);
}

/// The client shows a renewal's reward under the purchase's reason too.
void SellMonthlyCard(Player& player, const Arguments& args, Reward MonthlyCardData::* reward) {
    Checkout checkout(player, args.Text(2));
    if (checkout.AnswerRepeat()) return;
    const MonthlyCardData& terms = Present(MonthlyCardData::GetData(args.Int(1)), MonthyCardNotFound);
    checkout.Pay(terms.Price);
    player.Award(ServerRewardReason::MonthlyCardPurchaseReward, terms.*reward);

    auto card = player.GetSingle<MonthlyCardSaveData>();
    // A card that is still running keeps its start and its last collection, and is only made
    // longer.
    if (!card.IsActive(player.Now())) {
        card.StartDate = card.LastCollectDate = player.Now().Date();
        card.EndDate = card.StartDate.AddDays(1);  // The day of the purchase is not one of the card's days.
    }
    card.Id = terms.Id;
    // Bought on day 1 without a running card, the end is first day 2 and then day 32. Bought again
    // while it runs, it moves to day 62, so no paid day is lost.
    card.EndDate = card.EndDate.AddDays(MonthlyCardDays);
    player.Save(card);
}

void BuyMonthlyCard(Player& player, const Arguments& args) {
    SellMonthlyCard(player, args, &MonthlyCardData::PurchaseReward);
}

// Differs from a purchase only in the reward; price and days are the same. A card that has run out
// starts afresh here too.
void RenewMonthlyCard(Player& player, const Arguments& args) {
    SellMonthlyCard(player, args, &MonthlyCardData::RenewReward);
}

void SellBattlePass(Player& player, const Arguments& args, const Price& price, int32_t extraXp) {
    Checkout checkout(player, args.Text(1));
    // Comes before the test for a paid pass. The first delivery has set `IsPaid`, so a repeated
    // receipt would otherwise be refused as already bought.
    if (checkout.AnswerRepeat()) return;
    BattlePassSaveData pass = player.GetBattlePass();
    Require(!pass.IsPaid, BattlePassAlreadyBought);
    checkout.Pay(price);
    pass.IsPaid = true;
    player.Save(pass);
    if (extraXp > 0)
        player.Award(ServerRewardReason::BattlePassBundle,
                     Reward{.Currencies = {{CurrencyType::BattlePassXP, extraXp}}});
}

void BuyBattlePass(Player& player, const Arguments& args) {
    SellBattlePass(player, args, BattlePassData::GetData()->Price, 0);
}

// `BundleRewardKeys` is paid out as battle-pass XP, on top of the pass itself.
void BuyBattlePassBundle(Player& player, const Arguments& args) {
    SellBattlePass(player, args, BattlePassData::GetData()->BundlePrice, BattlePassData::GetData()->BundleRewardKeys);
}

}  // namespace

std::vector<Command> ShopCommands() {
    using enum ServerCmd;
    return {{user_buyIAP, BuyIap},
            {user_updateShopDealArena, UpdateShopDealArena},
            {user_convertGoldToCoin, ConvertGoldToCoin},
            {user_showFreeCoinVideo, ShowFreeCoinVideo},
            {user_buyWeeklyReward, BuyWeeklyReward},
            {user_buyMonthlyCard, BuyMonthlyCard},
            {user_renewMonthlyCard, RenewMonthlyCard},
            {user_buyBattlePass, BuyBattlePass},
            {user_buyBattlePassBundle, BuyBattlePassBundle}};
}

}  // namespace vx::backend
