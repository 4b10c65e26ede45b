/*
 * Buys through the real payment and store managers over a simulated store, and measures success by
 * the change in the player's gems. Most tests open the shop, start a purchase and answer its
 * dialog, or set a store mode that fails it. The others call the store's callbacks directly, to
 * reach moments that a dialog can't produce. KeptPurchases holds receipts that are paid for but
 * not yet settled, and it must be empty once a purchase is through.
 */
#include "base/Settings.h"
#include "data/economy/IAPData.h"
#include "engine/platform/Input.h"
#include "player/profile/KeptPurchases.h"
#include "server/protocol/SimulatedServices.h"
#include "services/ServicePayments.h"
#include "services/store/IAPManager.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

using namespace std::string_literals;

struct Purchases : ServicesTest {
    Purchases() { PlayerNeeds::Payments = MakeRef<ServicePayments>(); }

    // Comes before Gems, Buy and BuyOnce, which all work on the logged-in user.
    void OpenShop() {
        LogIn(test::Profile::Veteran);
        Manager->Initialize();
    }
    static int Gems() { return UserManager::Me()->GetCurrency(CurrencyType::Hard)->Amount; }
    Task<Ref<ServerResponse>> Buy() const { return UserManager::Me()->BuyIAP(Offer); }
    /// Gives the gems that one purchase brings.
    int BuyOnce() const {
        const int before = Gems();
        const auto purchase = Buy();
        // Press runs half a second first, which gives the task started above time to bring up its
        // dialog.
        Press("SimulatedPurchase", "btnAccept");
        EXPECT_FALSE(Await(purchase)->HasError());
        EXPECT_GT(Gems(), before);
        return Gems() - before;
    }

    IAPManager* Manager = IAPManager::Instance();
    const IAPData* Offer = IAPData::GetData(IAPType::HCPack1);
};

TEST_F(Purchases, ADoubleClickBuysOnce) {
    OpenShop();
    // Learns the size of the pack from one ordinary purchase, so the test needs no fixed number of
    // gems.
    const int pack = BuyOnce();
    const int before = Gems();
    const auto first = Buy();
    // While the first purchase is open, a second one is answered with null instead of being
    // queued.
    EXPECT_FALSE(Await(Buy()));
    RunFor(0.5f);
    // Held in a variable so that the second click reaches the same button even if the first has
    // begun to close the dialog.
    const auto accept = Dialog("SimulatedPurchase")->FindDescendant("btnAccept")->GetComponent<UIButton>();
    accept->Click();
    accept->Click();
    Await(first);
    EXPECT_EQ(Gems(), before + pack);
    EXPECT_FALSE(Dialog("SimulatedPurchase"));
    EXPECT_THAT(KeptPurchases::Load(), IsEmpty());
}

TEST_F(Purchases, OneThatIsCutOffAfterPayingIsGrantedExactlyOnce) {
    OpenShop();
    const int pack = BuyOnce();
    const int before = Gems();
    // The task is dropped on purpose, since this purchase is never to get its answer.
    Buy();
    // The store's own call, with no frame after it in which the game could go on.
    Manager->ProcessPurchase({}, StoreReceipt::Issue(Offer->Price.Product.Name));
    // Stops the running game here, with the receipt kept but no gems granted.
    Scheduler::Shutdown();
    const auto kept = KeptPurchases::Load();
    ASSERT_EQ(kept.size(), 1u);

    Player->LogIn();
    // Logging in grants nothing by itself. The gems come with ResendKeptPurchases.
    EXPECT_EQ(Gems(), before);
    Await(UserManager::Me()->ResendKeptPurchases());
    EXPECT_EQ(Gems(), before + pack);

    // Cut off again, this time between the grant and its answer.
    KeptPurchases::Keep(kept.front());
    Player->LogIn();
    Await(UserManager::Me()->ResendKeptPurchases());
    EXPECT_EQ(Gems(), before + pack);
    EXPECT_THAT(KeptPurchases::Load(), IsEmpty());
}

TEST_F(Purchases, EachFailureHasItsPopupAndLeavesTheStoreUsable) {
    OpenShop();
    // A null popup marks a failure that stays silent: reason-3, reason-7 and an unavailable store.
    const std::pair<const char*, const char*> cases[] = {
        {"reason-0", "Purchase_fail_purchasing_unavailable"},
        {"reason-1", "Purchase_fail_existing_purchase_pending"},
        {"reason-2", "Purchase_fail_product_unavailable"},
        {"reason-3", nullptr},
        {"reason-4", "Purchase_fail_user_cancelled"},
        {"reason-5", "Purchase_fail_payment_declined"},
        {"reason-6", "Purchase_fail_duplicate_transaction"},
        {"unavailable", nullptr},
        {"reason-7", nullptr},
    };
    for (const auto& [mode, popup] : cases) {
        SCOPED_TRACE(mode);
        StandIns::SetMode("store", mode);
        EXPECT_FALSE(Await(Buy()));
        ExpectPopup(popup);
    }
    StandIns::SetMode("store", "working");
    // One more purchase proves that none of the nine failures left the manager waiting for an
    // answer.
    BuyOnce();
}

TEST_F(Purchases, EscapeCancels) {
    OpenShop();
    const auto purchase = Buy();
    Input::PushKey(Key::Escape, true);
    // The key must be down during at least one frame for the dialog to notice it, so the release
    // comes after this step.
    Loop::Step();
    Input::PushKey(Key::Escape, false);
    EXPECT_FALSE(Await(purchase));
    ExpectPopup("Purchase_fail_user_cancelled");
}

TEST_F(Purchases, AnAnswerThatNothingWaitsForBlocksNoLaterPurchase) {
    OpenShop();
    // No purchase is open here or at the OnPurchaseFailed below. Neither answer may be saved up
    // for the next purchase or block it.
    Manager->ProcessPurchase({}, "stray");
    BuyOnce();
    Manager->OnPurchaseFailed({}, PurchaseFailureReason::Unknown);
    BuyOnce();
}

TEST_F(Purchases, AStoreThatFailedToStartHasNoPricesUntilTheNextTry) {
    const IAPProduct& product = Offer->Price.Product;
    StandIns::SetMode("store", "init-failure");
    Manager->Initialize();
    EXPECT_EQ(Manager->GetFormattedPrice(product), "-");
    // Without a started store the purchase must end as Failed rather than wait forever.
    EXPECT_EQ(Await(Manager->Purchase(product))->ResponseCode, PurchaseResponseCode::Failed);

    StandIns::SetMode("store", "working");
    Manager->Initialize();
    EXPECT_EQ(Manager->GetFormattedPrice(product), "$0.99");
    EXPECT_EQ(Manager->GetFormattedPrice({.Name = "unknown"}), "-");
    // Every real-money price in the offer data needs a product that the store knows, or the shop
    // would show "-" for it.
    for (const IAPData* offer : IAPData::GetDatas())
        for (const Price& price : offer->PricePerPurchase)
            if (price.IsIAP()) EXPECT_NE(Manager->GetFormattedPrice(price.Product), "-") << offer->Type;
}

TEST_F(Purchases, ReportsLeaveOutTestersReceiptsAndKeys) {
    const test::LogCapture log;
    OpenShop();
    BuyOnce();
    IAPManager::SetTestUser(true);
    BuyOnce();
    // The receipt breaks off in the middle of its payload. It must end as a logged failure without
    // adding a report or repeating its text in the log.
    IAPManager::SendBoughtAnalytics(
        ReceiptData{.receipt = R"({"Payload":"{\"signature)", .productID = Offer->Price.Product.Name});

    // Three sales were passed on, but just the first is reported: the second was a test user's and
    // the third can't be read.
    EXPECT_THAT(Reports("attribution"), ElementsAre("transaction vexmoor.gems.1 USD 1 0.99"));
    EXPECT_THAT(log.Text(), HasSubstr("IAP ANALITICS FAILED: "));
    for (const std::string& secret :
         {"signature"s, "orderId"s, ReceiptData::BuildToken(), Settings::Get("AttributionKey")})
        EXPECT_THAT(log.Text(), Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace vx
