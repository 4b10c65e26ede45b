/*
 * Checks which source wins when a setting is given more than once, and that a faulty player file
 * is refused as a whole. Settings are shared by the process, and LoadPlayerFile without a path
 * reads settings.json from the chosen data folder.
 */
#include "base/Json.h"
#include "base/Settings.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Settings, CodeOverridesThePlayerWhoOverridesTheBuild) {
    const test::TempDir folder;
    const std::string passPhrase = Settings::Get("PreferencePassPhrase");
    Files::SetDataFolder(folder.Path());
    // No file exists yet, and loading must accept that.
    Settings::LoadPlayerFile();
    Settings::Set("ContentStorageAddress", "from code");

    Files::Write(folder / "settings.json", R"({"GameServerAddress": "mine", "ContentStorageAddress": "mine"})");
    // The value from code was set before this load and still wins, so rank decides and not the
    // order of calls.
    Settings::LoadPlayerFile();
    EXPECT_EQ(Settings::Get("GameServerAddress"), "mine");
    EXPECT_EQ(Settings::Get("ContentStorageAddress"), "from code");
    EXPECT_EQ(Settings::Get("PreferencePassPhrase"), passPhrase);
    EXPECT_THROW(Settings::Get("NoSuchSetting"), std::logic_error);
}

TEST(Settings, ABrokenPlayerFileIsNamedWithThePlaceAndAppliesNothing) {
    const test::TempDir folder;
    const Path file = folder / "settings.json";
    // Each ending follows a valid first entry: a syntax error on the second line, an unknown name
    // and a value that is no string.
    for (auto [rest, place] : {std::pair{"\n,}", "line 2"},
                               {R"(,"GameServerAdress": ""})", "GameServerAdress"},
                               {R"(,"TrustedCertificateFile": 5})", "TrustedCertificateFile"}}) {
        Files::Write(file, std::string(R"({"GameServerAddress": "mine")") + rest);
        EXPECT_THAT([&] { Settings::LoadPlayerFile(file); },
                    testing::ThrowsMessage<JsonError>(AllOf(HasSubstr(file), HasSubstr(place))));
        // The first entry was valid, but nothing may be applied before the whole file has passed.
        EXPECT_NE(Settings::Get("GameServerAddress"), "mine");
    }
}

}  // namespace
}  // namespace vx
