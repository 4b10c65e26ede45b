/*
 * Covers two separate log-ins: the platform sign-in with its account and events, and the social
 * network with its token, friends and pictures. Both managers keep state outside the fixture, so
 * the tests check what survives a new Initialize, a new network object or a logout, and what must
 * not. Modes and small subclasses of the simulated network supply the failures. Several tests also
 * make sure that ids and tokens stay out of the log.
 */
#include "base/Preferences.h"
#include "base/Settings.h"
#include "engine/gui/widgets/Image.h"
#include "server/protocol/SimulatedServices.h"
#include "services/signin/SocialManager.h"
#include "services/social/FacebookManager.h"
#include "standins/social/SimulatedSocialNetwork.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

struct SignIn : ServicesTest {
    SignIn() {
        Manager->Initialize();
        // The manager outlives the test, so its listeners must lapse with it.
        Manager->OnLoggedIn.AddListener({Listening, [this] { return Note("in"); }});
        Manager->OnLoginFailed.AddListener({Listening, [this] { return Note("failed"); }});
        Manager->OnLoggedOut.AddListener({Listening, [this] { return Note("out"); }});
    }

    // Records the event one frame late. The tests read Events as soon as a login's task ends, so
    // they pass just when the manager waits for its listeners before it completes that task.
    Task<> Note(const char* event) {
        co_await NextFrame();
        Events.emplace_back(event);
    }

    SocialManager* Manager = SocialManager::Instance();
    std::vector<std::string> Events;
    const Ref<Object> Listening = MakeRef<Object>();
};

TEST_F(SignIn, TheAccountIsKeptPrivatelyAndComesBack) {
    const test::LogCapture log;
    const auto adapter = Manager->GetDefaultAdapter();
    Await(Manager->LoginToDefaultAdapter());
    // A copy, because Logout empties the adapter's own UserId.
    const std::string id = adapter->UserId;
    EXPECT_TRUE(adapter->IsLoggedIn());
    EXPECT_THAT(log.Text(), Not(HasSubstr(id)));
    using std::filesystem::perms;
    // The account file may be read and written by its owner and by nobody else.
    EXPECT_EQ(status(StandInFiles::Folder() / "account.json").permissions(), perms::owner_read | perms::owner_write);

    Await(adapter->Logout());
    EXPECT_FALSE(adapter->IsLoggedIn());
    EXPECT_EQ(adapter->UserId, "");
    // Starts the manager again after the logout. The id is gone from the adapter, yet the next
    // login must bring back the same one.
    Manager->Initialize();
    Await(Manager->LoginToDefaultAdapter());
    EXPECT_EQ(adapter->UserId, id);
    EXPECT_THAT(Events, ElementsAre("in", "out", "in"));
}

TEST_F(SignIn, ARefusalIsRaisedOnceHoweverOftenItIsAsked) {
    StandIns::SetMode("sign-in", "refuse");
    const auto first = Manager->LoginToDefaultAdapter();
    // While the first login is open, further requests complete at once, also for another adapter,
    // and raise no event of their own.
    EXPECT_TRUE(Manager->LoginToDefaultAdapter().IsCompleted());
    EXPECT_TRUE(Manager->Login(SocialAdapterType::IOS).IsCompleted());
    Await(first);
    EXPECT_THAT(Events, ElementsAre("failed"));
    EXPECT_FALSE(Manager->GetDefaultAdapter()->IsLoggedIn());
}

struct Social : ServicesTest {
    // Goes through the whole login: Init first, then the dialog, answered with the given button.
    // It needs the dialog to appear, so it can't be used where a login is restored silently.
    static bool Connect(const char* button = "btnAccept") {
        Await(FacebookManager::Init_Async());
        const auto login = FacebookManager::Login_Async();
        Press("SimulatedLogin", button);
        return Await(login);
    }
};

TEST_F(Social, ALoginLastsUntilThePermissionsChange) {
    const test::LogCapture log;
    EXPECT_FALSE(Connect("btnCancel"));
    ASSERT_TRUE(Connect());
    const std::string token = FacebookManager::UserToken;
    EXPECT_EQ(FacebookManager::UserName, "Robin Marsh");
    EXPECT_THAT(log.Text(), Not(HasSubstr(token)));

    // A new network object remembers nothing of the login, as after a restart. The login below
    // succeeds with no button pressed and gives the old token.
    ServiceNeeds::Social = MakeRef<SimulatedSocialNetwork>();
    Await(FacebookManager::Init_Async());
    EXPECT_TRUE(Await(FacebookManager::Login_Async()));
    EXPECT_EQ(FacebookManager::UserToken, token);

    // With this preference at 0 the old login no longer counts: the dialog has to come up again,
    // and accepting it brings a new token.
    Preferences::SetInt("sl_fblg", 0);
    EXPECT_TRUE(Connect());
    EXPECT_NE(FacebookManager::UserToken, token);
}

TEST_F(Social, ANetworkThatCannotStartRefusesTheLogin) {
    StandIns::SetMode("social", "init-failure");
    EXPECT_FALSE(Await(FacebookManager::Init_Async()));
    // Must end with false by itself, since no dialog is there to be answered.
    EXPECT_FALSE(Await(FacebookManager::Login_Async()));
}

TEST_F(Social, TheIdMeLogsInWithEmptyTexts) {
    StandIns::SetMode("social", "id-me");
    EXPECT_TRUE(Connect());
    // The joined text is empty just when all three parts are.
    EXPECT_EQ(FacebookManager::UserID + FacebookManager::UserToken + FacebookManager::UserName, "");
}

TEST_F(Social, FriendsAreKeptOnlyWhenFoundAndOnlyUntilTheLogout) {
    Connect();
    // Nothing has been kept yet, so both modes must give null rather than an empty list.
    for (const char* mode : {"graph-error", "no-friends"}) {
        StandIns::SetMode("social", mode);
        EXPECT_FALSE(Await(FacebookManager::GetFriends())) << mode;
    }
    StandIns::SetMode("social", "working");
    EXPECT_EQ(Await(FacebookManager::GetFriends())->back().FBID, SimulatedFriendIds().back());
    StandIns::SetMode("social", "no-friends");
    // The network finds no friends now, so this answer is the list kept from the successful call
    // above.
    EXPECT_TRUE(Await(FacebookManager::GetFriends()));

    FacebookManager::Logout();
    Connect();
    // The mode is still "no-friends". After the logout there is no kept list to fall back on, so
    // the answer is null.
    EXPECT_FALSE(Await(FacebookManager::GetFriends()));
}

TEST_F(Social, BrokenAnswersCountAsAbsent) {
    // Answers each query inside the call itself, with whatever text the test has put into Json.
    struct Garbled : SimulatedSocialNetwork {
        void GraphGet(const std::string&, Delegate<void(const GraphResult&)> onAnswer) override {
            onAnswer({.Json = Json});
        }
        std::string Json;
    };
    const auto network = MakeRef<Garbled>();
    ServiceNeeds::Social = network;
    Connect();
    // Goes from no JSON at all, through a wrong root and missing members, to members of the wrong
    // type and a friend without any fields. Each has to read as absent and must not throw.
    for (const char* json : {"", "[]", "{}", R"({"name":5,"data":{}})", R"({"name":null,"data":[{}]})"}) {
        network->Json = json;
        EXPECT_EQ(Await(FacebookManager::GetUserName()), "") << json;
        EXPECT_FALSE(Await(FacebookManager::GetProfilePicture())) << json;
        EXPECT_FALSE(Await(FacebookManager::GetFriends())) << json;
    }
}

TEST_F(Social, PicturesAreFetchedOnceAndAFailureIsNotKept) {
    LogIn();
    const auto image = Make<Image>("<Image/>");
    const std::string address = Settings::Get("SocialGraphAddress");
    // Points the download at a local port where no server is expected, so that it fails quickly.
    Settings::Set("SocialGraphAddress", "https://localhost:1");
    Await(FacebookManager::SetImageFBPicture("42", image));
    EXPECT_FALSE(image->GetSprite());

    Settings::Set("SocialGraphAddress", address);
    // The same id again: had the failure been kept, the image would still have no sprite.
    Await(FacebookManager::SetImageFBPicture("42", image));
    EXPECT_EQ(image->GetSprite()->Size(), Vec2(120, 120));
    // Complete without a single frame stepped, so the picture comes from memory and not from a new
    // download.
    EXPECT_TRUE(FacebookManager::DownloadProfilePictureByFBID("42").IsCompleted());

    Connect();
    EXPECT_TRUE(Await(FacebookManager::GetProfilePicture()));
}

TEST_F(Social, AnIdCannotReachAnotherPlayersPicture) {
    LogIn();
    const Bitmap victim = Await(FacebookManager::DownloadProfilePictureByFBID("42"))->Pixels();
    // Put into an address unescaped, each of these would lead to player 42: "?" and "#" cut off
    // whatever follows them, and "7/../42" resolves to "42".
    for (const char* id : {"42/picture?", "42/picture#", "7/../42"}) {
        const auto picture = Await(FacebookManager::DownloadProfilePictureByFBID(id));
        // No picture at all is as good as a different one. Just the pixels of player 42 are ruled
        // out.
        EXPECT_FALSE(picture && picture->Pixels() == victim) << id;
    }
}

}  // namespace
}  // namespace vx
