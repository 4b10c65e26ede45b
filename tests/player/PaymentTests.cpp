/*
 * Checks how a profile pays: with currency rows, with videos, and through the store, where a
 * purchase is kept on the device until the server has answered. Two records are compared
 * throughout: around->Calls holds what the player and the store were asked, and server.Calls()
 * what was sent.
 */
#include "data/economy/IAPData.h"
#include "player/profile/KeptPurchases.h"
#include "tests/player/ProfileTest.h"

namespace vx {
namespace {

using test::Await;
using testing::ElementsAre;
using testing::HasSubstr;

class Payments : public test::ProfileTest {
protected:
    // Only the command's own argument is given. The receipt follows it in the request that is
    // sent.
    Task<Ref<ServerResponse>> BuyCard() { return me->PayAndRun(inStore, ServerCmd::user_buyMonthlyCard, {1}); }

    const Price inStore{.Product = {.Name = "card"}};
};

TEST_F(Payments, APriceIsHeldOnlyThroughRows) {
    // With no row at all, even an amount of 0 is not held.
    EXPECT_FALSE(me->HasCurrency({CurrencyType::Soft, 0}));
    const Price price{.Currencies = {{CurrencyType::Soft, 100}, {CurrencyType::Hard, 5}}};
    // 40 of 100 leaves 60 to pay, while 10 covers the 5, so only the soft currency is reported as
    // missing.
    Hold(CurrencyType::Soft, 40);
    Hold(CurrencyType::Hard, 10);
    EXPECT_FALSE(me->HasPrice(price));
    EXPECT_TRUE(me->HasPriceWithoutSoftCurrency(price));
    EXPECT_EQ(me->GetNotEnoughCurrency(price), price.Currencies[0]);
    EXPECT_THAT(me->GetRemainingPrice(price).Currencies, ElementsAre(CurrencyReward{CurrencyType::Soft, 60}));
    Hold(CurrencyType::Soft, 100);
    EXPECT_TRUE(me->HasPrice(price));
}

TEST_F(Payments, AVideoMustBeWatchedAndNothingIsAlwaysPaid) {
    const Price video{.Currencies = {{CurrencyType::Video, 1}}};
    EXPECT_TRUE(Await(me->HasPrice(video, {}, AdPlacement::WEEKLY_REWARD)).IsPaid);
    // Without a placement there is no video to show, so the price stays unpaid.
    EXPECT_FALSE(Await(me->HasPrice(video, {})).IsPaid);
    around->WatchesAds = false;
    EXPECT_FALSE(Await(me->HasPrice(video, {}, AdPlacement::WEEKLY_REWARD)).IsPaid);
    EXPECT_TRUE(Await(me->HasPrice(Price{}, {})).IsPaid);
}

TEST_F(Payments, AnOfferInCurrencyIsSentWithoutAReceiptOnceItIsAffordable) {
    const IAPData* offer = IAPData::GetData(IAPType::ChestBronzeKey);
    EXPECT_FALSE(Await(me->BuyIAP(offer)));
    for (const CurrencyReward& entry : offer->Price.Currencies) Hold(entry.Type, entry.Amount);
    EXPECT_EQ(me->GetImportCarsBadge(), 1);
    EXPECT_TRUE(Await(me->BuyIAP(offer)));
    // The first try made the prompt and no request, the second the request and no prompt, so each
    // record has one entry.
    EXPECT_THAT(server.Calls(), ElementsAre("user_buyIAP(401, )"));
    EXPECT_THAT(around->Calls, ElementsAre("not enough money"));
}

TEST_F(Payments, ACancelledPurchaseIsExplainedAndNotSent) {
    around->StoreAnswer = PurchaseResponseCode::Failed;
    EXPECT_FALSE(Await(BuyCard()));
    EXPECT_THAT(around->Calls, ElementsAre("UserCancelled"));
    EXPECT_THAT(server.Calls(), ElementsAre());
}

TEST_F(Payments, APurchaseIsForgottenOnceTheServerHasGrantedOrRefusedIt) {
    EXPECT_FALSE(Await(BuyCard())->HasError());
    // A refusal is an answer too: the purchase is forgotten, but only the granted one is noted as
    // bought.
    server.Queue(ServerResponse{.error = ServerError::InvalidPurchaseReceipt});
    EXPECT_TRUE(Await(BuyCard())->HasError());

    EXPECT_THAT(server.Calls().at(0), testing::StartsWith(R"(user_buyMonthlyCard(1, {"platform":)"));
    EXPECT_THAT(around->Calls, ElementsAre("bought order-1"));
    EXPECT_TRUE(KeptPurchases::Load().empty());
}

TEST_F(Payments, AnUnansweredPurchaseIsSentAgainAfterItsBuyersNextLogIn) {
    for (int send = 0; send < 3; ++send) server.Queue(test::Reply{.Status = 500});
    EXPECT_EQ(Await(BuyCard())->error, ServerError::Timeout);
    const std::string sent = server.Calls().at(0);
    // The kept purchase must not show its receipt as plain text.
    EXPECT_THAT(Preferences::GetString("kpur"), testing::Not(HasSubstr("order-1")));

    // Another player logs in on the same device, and the purchase must not be sent for them.
    LogIn({}, ServerCmd::user_login, 77);
    Await(me->ResendKeptPurchases());
    EXPECT_EQ(server.Calls().back(), "user_login()");

    LogIn({});
    Await(me->ResendKeptPurchases());
    // The repeated request is the same text as the first, receipt included.
    EXPECT_EQ(server.Calls().back(), sent);
    EXPECT_EQ(around->Calls.back(), "bought order-1");
    EXPECT_TRUE(KeptPurchases::Load().empty());
}

TEST_F(Payments, APurchaseIsOnTheDeviceBeforeTheStoreConfirmsIt) {
    // This task never ends, so the purchase hangs after the receipt was handed over, and the
    // shutdown then cuts it off as closing the game would.
    const TaskSource<> never;
    around->StoreConfirmation = never.GetTask();
    BuyCard();
    Scheduler::Shutdown();

    LogIn({});
    Await(me->ResendKeptPurchases());
    EXPECT_THAT(server.Calls().back(), HasSubstr("order-1"));
}

}  // namespace
}  // namespace vx
