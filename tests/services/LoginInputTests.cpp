// The two services that the log-in waits for: whatever happens to them, they must answer.
#include "base/Preferences.h"
#include "base/Settings.h"
#include "services/country/CountryInfoService.h"
#include "services/push/FirebaseHandler.h"
#include "tests/services/ServicesTest.h"

namespace vx {
namespace {

using backend::CountryLookup;

struct PushToken : ServicesTest {};

TEST_F(PushToken, IsTheSameForEveryCallerAndRunAndNeverLogged) {
    const test::LogCapture log;
    // An unreadable token file must not keep the handler from answering.
    StandInFiles::WriteText("push-token.json", "{damaged");
    const auto first = FirebaseHandler::Instance()->GetPushNotificationToken_Async();
    // Added while the first request may still be open. The newcomer must go away without
    // disturbing that request or the instance.
    const auto duplicate = SceneObject::Create()->AddComponent<FirebaseHandler>();
    const std::string token = Await(FirebaseHandler::Instance()->GetPushNotificationToken_Async());
    EXPECT_EQ(Await(first), token);
    EXPECT_FALSE(duplicate.IsAlive());
    EXPECT_THAT(log.Text(), Not(HasSubstr(token)));

    // Removes the component itself, so the next Instance() call has to come up with the same token
    // without it.
    FirebaseHandler::Instance()->Owner()->DestroyNow();
    EXPECT_EQ(Await(FirebaseHandler::Instance()->GetPushNotificationToken_Async()), token);
}

TEST_F(PushToken, IsEmptyAfterAnyFailure) {
    for (const char* mode : {"dependency-failure", "permission-failure", "token-failure"}) {
        StandIns::SetMode("push", mode);
        EXPECT_EQ(Await(FirebaseHandler::Instance()->GetPushNotificationToken_Async()), "") << mode;
        // Gives the next mode a new handler, so that its answer can't be one the previous handler
        // had ready.
        FirebaseHandler::Instance()->Owner()->DestroyNow();
    }
}

// One row: the raw text found in the preference, how the server's lookup behaves, and the two
// codes expected. "---" and "--" stand for no country and no continent.
struct CountryCase {
    const char* Name;
    const char* Cache;
    CountryLookup Service;
    std::string Country;
    const char* Continent;
};

struct Country : ServicesTest, testing::WithParamInterface<CountryCase> {};

TEST_P(Country, IsAnsweredAndKeptOnlyWhenValid) {
    const CountryCase& expected = GetParam();
    // Player is an empty optional until LogIn fills it, so this must come before the lookup is set
    // on its server.
    LogIn();
    Player->Server().SetCountryLookup(expected.Service);
    Preferences::SetString("CIS_CountryInfoNew", expected.Cache);
    const test::LogCapture log;

    EXPECT_EQ(Await(CountryInfoService::GetCountryCode()), expected.Country);
    EXPECT_EQ(Await(CountryInfoService::GetContinentCode()), expected.Continent);
    // Without a valid country the preference must end up empty, which also covers a lookup that
    // gave a continent alone. Otherwise it must hold the code.
    EXPECT_THAT(Preferences::GetString("CIS_CountryInfoNew"),
                testing::Conditional(expected.Country == "---", IsEmpty(), HasSubstr(expected.Country)));
    EXPECT_THAT(log.Text(), Not(HasSubstr(Settings::Get("GeolocationKey"))));
}

// "Cached" shows that a valid entry wins over a working service: HUN is answered, and the
// continent stays "--" because the entry has none. "HU" has two letters instead of three, so it is
// passed over for the service's GBR.
const CountryCase CountryCases[] = {
    {"Fresh", "", CountryLookup::Working, "GBR", "EU"},
    {"Cached", R"({"country_code_iso3":"HUN"})", CountryLookup::Working, "HUN", "--"},
    {"InvalidCache", R"({"country_code_iso3":"HU"})", CountryLookup::Working, "GBR", "EU"},
    {"DamagedCache", R"({"country_code)", CountryLookup::Working, "GBR", "EU"},
    {"BadStatus", "", CountryLookup::BadStatus, "---", "--"},
    {"InvalidRecord", "", CountryLookup::InvalidRecord, "---", "EU"},
    {"Down", "", CountryLookup::Down, "---", "--"},
};
// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, Country, testing::ValuesIn(CountryCases), [](const auto& run) { return run.param.Name; });

}  // namespace
}  // namespace vx
