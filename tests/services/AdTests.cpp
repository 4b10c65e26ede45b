/*
 * Runs the ad manager over its simulated service and checks, for each way a showing can end, the
 * answer its task carries, the popup noted by the host and the state the game is left in. The
 * fixture sets volume, screen and user before it initializes the manager. A test then sets a mode
 * where it needs one, starts a showing, presses a dialog button where one is awaited, and lets
 * Await step frames until the task ends.
 */
#include "engine/platform/Device.h"
#include "engine/sound/mixer/Mixer.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Service.h"
#include "standins/ads/SimulatedAds.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

using enum AdResponseCode;

struct Ads : ServicesTest {
    // Neither silent nor full, so restoring a fixed 0 or 1 after an ad would fail the comparison
    // in ExpectGameIsBack.
    static constexpr float Volume = 0.7f;

    Ads() {
        Mixer::SetMasterVolume(Volume);
        Device::SetKeepScreenAwake(false);
        Service::Initialize("7", "");
        Manager->Init();
    }

    // Covers the four things that the first test sees changed while a video plays: sound, input,
    // the focus flag and the screen lock.
    void ExpectGameIsBack() const {
        EXPECT_EQ(Mixer::MasterVolume(), Volume);
        EXPECT_TRUE(Controller->IsInputEnabled());
        EXPECT_FALSE(Host->IsLostFocusWithoutGoingToBackground);
        EXPECT_FALSE(Device::KeepsScreenAwake());
    }

    AdManager* Manager = AdManager::Instance();
};

TEST_F(Ads, AVideoWatchedToItsEndGrants) {
    const auto ad = Manager->ShowAd(AdPlacement::OPEN_CHEST);
    // Has to stay shorter than the simulated video, because the checks below need it still
    // playing.
    RunFor(2.9f);
    EXPECT_FALSE(ad.IsCompleted());
    EXPECT_EQ(Mixer::MasterVolume(), 0);
    EXPECT_FALSE(Controller->IsInputEnabled());
    EXPECT_TRUE(Host->IsLostFocusWithoutGoingToBackground);
    EXPECT_TRUE(Device::KeepsScreenAwake());

    EXPECT_EQ(Await(ad), Success);
    ExpectGameIsBack();
    ExpectPopup(nullptr);
    EXPECT_THAT(Reports("analytics"),
                ElementsAre("user 7", "event ad_event_rv_request OpenChest", "event ad_event_rv_show OpenChest",
                            "event ad_event_rv_reward_received OpenChest"));
}

TEST_F(Ads, LeavingEarlyGrantsNothingEvenAfterAVideoThatDid) {
    // A granted video comes first so that a success left over from it would show in the answer to
    // the second.
    ASSERT_EQ(Await(Manager->ShowAd(AdPlacement::OPEN_CHEST)), Success);
    const auto ad = Manager->ShowAd(AdPlacement::OPEN_CHEST);
    Press("SimulatedAd", "btnCancel");
    EXPECT_EQ(Await(ad), Failed);
    ExpectGameIsBack();
    ExpectPopup("Video_failed");
}

TEST_F(Ads, EveryFaultEndsWithTheGameAsItWas) {
    // A null Popup means that none may appear. The same show-failure gives Failed and a popup for
    // a rewarded video, but a silent Success for an interstitial.
    const struct {
        const char* Mode;
        AdPlacement Placement;
        AdResponseCode Code;
        const char* Popup;
    } cases[] = {
        {"no-fill", AdPlacement::FREE_COIN_VIDEO, NoMoreAds, "Video_no_ad"},
        {"capped", AdPlacement::FREE_COIN_VIDEO, NoMoreAds, "Video_no_ad"},
        {"show-failure", AdPlacement::FREE_COIN_VIDEO, Failed, "Video_failed"},
        {"no-fill", AdPlacement::DEFAULT_INTERSTITIAL, NoMoreAds, nullptr},
        {"show-failure", AdPlacement::DEFAULT_INTERSTITIAL, Success, nullptr},
        {"working", AdPlacement::DEFAULT_INTERSTITIAL, Success, nullptr},
    };
    for (const auto& [mode, placement, code, popup] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", mode, placement.ID));
        StandIns::SetMode("ads", mode);
        EXPECT_EQ(Await(Manager->ShowAd(placement)), code);
        ExpectGameIsBack();
        ExpectPopup(popup);
    }
}

TEST_F(Ads, ANetworkThatThrowsLeavesTheGameAsItWas) {
    struct BrokenAds : SimulatedAds {
        void ShowRewardedVideo(std::string_view) override { throw std::runtime_error("broken"); }
        // Must be true for the manager to get as far as the ShowOfferWall that throws.
        bool IsOfferWallAvailable() const override { return true; }
        void ShowOfferWall() override { throw std::runtime_error("broken"); }
    };
    // Swapped in after the fixture's Init. Both expected exceptions come from this object, and
    // Await passes them on through the task's Result.
    ServiceNeeds::Ads = MakeRef<BrokenAds>();
    EXPECT_THROW(Await(Manager->ShowAd(AdPlacement::OPEN_CHEST)), std::runtime_error);
    ExpectGameIsBack();
    EXPECT_THROW(Await(Manager->ShowOfferWall()), std::runtime_error);
    ExpectGameIsBack();
}

TEST_F(Ads, TwoRequestsAtOnceShareNoReward) {
    const auto first = Manager->ShowAd(AdPlacement::OPEN_CHEST);
    // Asked for while the first is still open: it fails, and the first still gets its reward.
    const auto second = Manager->ShowAd(AdPlacement::OPEN_CHEST);
    EXPECT_EQ(Await(first), Success);
    EXPECT_EQ(Await(second), Failed);
    ExpectGameIsBack();
}

TEST_F(Ads, TheOfferWallSucceedsOnlyWhenItWasShown) {
    const auto wall = Manager->ShowOfferWall();
    // The wall has no reward to miss, so closing it with the cancel button still counts as
    // Success.
    Press("SimulatedOfferWall", "btnCancel");
    EXPECT_EQ(Await(wall), Success);
    ExpectPopup(nullptr);
    for (const char* mode : {"no-fill", "show-failure"}) {
        StandIns::SetMode("ads", mode);
        EXPECT_EQ(Await(Manager->ShowOfferWall()), Failed) << mode;
        ExpectPopup("OfferWall_failed");
        ExpectGameIsBack();
    }
}

TEST_F(Ads, LateConsentStillCountsButALateUserIdDoesNot) {
    const test::LogCapture log;
    Manager->SetUserId("8");
    Manager->SetGdprCompliance(true);
    Manager->SetCCPACompliance(false);
    EXPECT_THAT(log.Text(), HasSubstr("AD MANAGER: User ID needs to be set BEFORE initialization."));
    // The two values are stored differently: consent stays a bool, while a CCPA compliance of
    // false turns into a DoNotSell of "true", as a string.
    EXPECT_EQ(StandInFiles::ReadText("ad-consent.json"), R"({"Consent":true,"DoNotSell":"true"})");

    // The task is dropped and no frame is stepped, so the dialog must exist as soon as the call
    // returns.
    Manager->ShowOfferWall();
    EXPECT_TRUE(Dialog("SimulatedOfferWall")) << "a new id would have withdrawn it";
}

TEST_F(Ads, AnUnknownModeListsTheChoices) {
    EXPECT_THAT([] { StandIns::SetMode("ads", "nofill"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("capped, no-fill, show-failure, working")));
}

}  // namespace
}  // namespace vx
