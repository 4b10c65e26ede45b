/*
 * Checks the encrypted preferences from both sides: typed setters and getters must agree with each
 * other, and the stored text must follow a layout that the openssl command can read. Values go
 * through Secured, while Preferences shows or alters the raw entry beneath it. An entry has a
 * companion under the same key plus ".check", which lets a read notice changed text. Failed reads
 * must throw and leave the entry as it was.
 */
#include "base/Settings.h"
#include "core/plain/PlayerPrefsProperty.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "tests/support/Shell.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

namespace Secured = SecuredPlayerPrefs;
using testing::HasSubstr;

TEST(SecuredPlayerPrefs, TheOpensslCommandDeciphersAStoredValue) {
    Secured::SetDateTime("seen", DateTime(2024, 3, 7, 14, 5, 9));
    // The view below points into these bytes, so they need a name that outlives it.
    const Bytes stored = FromBase64(Preferences::GetString("seen")).value();
    const ByteView value = stored;
    // The entry starts with the IV's length as four little-endian bytes, here 16. The IV fills
    // bytes 4 to 19 and the cipher text starts at byte 20, which the offsets further down rely on.
    ASSERT_EQ(ToHex(value.first(4)), "10000000");

    // The output is 32 raw bytes that may include zeros, so it is kept as a string with a length
    // and turned into hex before it goes on a command line.
    const std::string key =
        test::Shell(fmt::format("openssl kdf -binary -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:{} "
                                "-kdfopt hexsalt:{} PBKDF2",
                                Settings::Get("PreferencePassPhrase"), Settings::Get("PreferenceSaltHex")));
    EXPECT_EQ(test::Shell(fmt::format("echo {} | openssl enc -d -a -aes-256-cbc -K {} -iv {}",
                                      ToBase64(value.subspan(20)), ToHex(AsBytes(key)), ToHex(value.subspan(4, 16)))),
              "03/07/2024 14:05:09");
}

TEST(SecuredPlayerPrefs, TypedValuesReadBackAfterARestart) {
    // The fallback comes back only if no entry exists, so the test needs "zone" to be unset at its
    // start.
    EXPECT_EQ(Secured::GetInt("zone", -1), -1);
    Secured::SetInt("zone", -7);
    const std::string firstWrite = Preferences::GetString("zone");
    Secured::SetInt("zone", -7);
    EXPECT_NE(Preferences::GetString("zone"), firstWrite) << "each write has its own IV";
    Secured::SetLong("user", 1LL << 40);
    Secured::SetFloat("tiny", 1.234567e-9f);
    Secured::SetString("name", "Zoë");
    Secured::SetDateTime("seen", test::TestDate + 999ms);

    Dispatch<> restart;
    Secured::RegisterRestartDispatch(restart);
    // From here on the values must come from the stored entries.
    restart.Raise();
    // Entries hold text without a type, so a number written as an int can be read as a long.
    EXPECT_EQ(Secured::GetLong("zone"), -7);
    EXPECT_EQ(Secured::GetLong("user"), 1LL << 40);
    // 2^40 does not fit in 32 bits; the getter must throw and not cut the number down.
    EXPECT_THROW(Secured::GetInt("user"), CryptoError);
    EXPECT_EQ(Secured::GetFloat("tiny"), 1.234567e-9f);
    // The stored text ends at whole seconds, so the 999 ms are dropped and not rounded up.
    EXPECT_EQ(Secured::GetDateTime("seen"), test::TestDate);
    EXPECT_THROW(Secured::SetString("name", ""), std::invalid_argument);
    // The refused empty string must not have touched the earlier value.
    EXPECT_EQ(Secured::GetString("name"), "Zoë");
}

TEST(SecuredPlayerPrefs, EveryValueReadsBackWithTheGetterOfItsType) {
    using Float = std::numeric_limits<float>;
    for (const float value : {0.1f, -1.5e-7f, 16777216.0f, Float::max(), Float::lowest(), Float::denorm_min(),
                              Float::infinity(), -Float::infinity(), Float::quiet_NaN()}) {
        Secured::SetFloat("tilt", value);
        const float read = Secured::GetFloat("tilt", 0);
        // Seven significant digits leave a relative error of up to 5e-7: 16777216 may read back as
        // 16777220, 4 off where about 8 is allowed. Infinities need the equality test, since their
        // difference is NaN, and so does the smallest denormal, whose allowance underflows to 0.
        const bool same =
            std::isnan(value) ? std::isnan(read) : read == value || std::abs(read - value) <= std::abs(value) * 5e-7f;
        EXPECT_TRUE(same) << value << " read back as " << read;
    }
    for (const std::int32_t value :
         {std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()}) {
        Secured::SetInt("zone", value);
        // The fallback 1 is not among the tested values, so a lost entry cannot look like a
        // success.
        EXPECT_EQ(Secured::GetInt("zone", 1), value);
    }
    for (const std::int64_t value :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        Secured::SetLong("user", value);
        EXPECT_EQ(Secured::GetLong("user", 1), value);
    }
    for (const DateTime value :
         {DateTime(1, 1, 1), DateTime(2024, 3, 7, 14, 5, 9), DateTime(9999, 12, 31, 23, 59, 59)}) {
        Secured::SetDateTime("seen", value);
        EXPECT_EQ(Secured::GetDateTime("seen", DateTime::MaxValue()), value) << value.ToString();
    }
    for (const std::string& value : std::vector<std::string>{" ", "0", "Zoë 日本", std::string(100, 'x')}) {
        Secured::SetString("name", value);
        EXPECT_EQ(Secured::GetString("name", ""), value);
    }
}

TEST(SecuredPlayerPrefs, ADamagedEntryFailsAndStaysAsItIs) {
    const auto encoded = [](const std::string& hex) { return ToBase64(FromHex(hex).value()); };
    // Each row breaks one step of the read: Base64, an empty text, fewer than the four length
    // bytes, a length of 2147483647 or ffffffff with one byte behind it, an IV of one byte, and
    // finally a full IV with 4 bytes of cipher text, which is no whole block of 16.
    for (const auto& [stored, error] : {std::pair<std::string, std::string>{"plain text", "Base64"},
                                        {"", "cipherText"},
                                        {encoded("1000"), "Stream did not contain properly formatted byte array"},
                                        {encoded("ffffff7f00"), "Did not read byte array properly"},
                                        {encoded("ffffffff00"), "Did not read byte array properly"},
                                        {encoded("0100000000"), "IV"},
                                        {encoded("10000000" + std::string(40, '0')), "damaged"}}) {
        Secured::SetEncryptedString("user", stored);
        EXPECT_THAT([] { Secured::GetLong("user"); }, testing::ThrowsMessage<CryptoError>(HasSubstr(error)));
        EXPECT_EQ(Preferences::GetString("user", "gone"), stored);
    }
}

TEST(SecuredPlayerPrefs, AChangedCharacterAnywhereFailsTheCheck) {
    Secured::SetString("secret", std::string(64, 'a'));
    const std::string stored = Preferences::GetString("secret");
    // The IV, whose changes the cipher alone passes on to the text, a block within, and the padding.
    for (const size_t place : {size_t{10}, size_t{40}, stored.size() - 3}) {
        std::string changed = stored;
        // Both letters are valid Base64, so decoding cannot be what fails.
        changed[place] = changed[place] == 'A' ? 'B' : 'A';
        // Written past Secured, so the check value still belongs to the old text.
        Preferences::SetString("secret", changed);
        EXPECT_THAT([] { Secured::GetString("secret"); }, testing::ThrowsMessage<CryptoError>(HasSubstr("check value")))
            << place;
        EXPECT_EQ(Preferences::GetString("secret"), changed);
    }
}

TEST(SecuredPlayerPrefs, AnEntryKeptWithoutACheckValueReadsAndGainsOne) {
    Secured::SetLong("user", 100'001);
    const std::string stored = Preferences::GetString("user");
    Preferences::DeleteKey("user.check");
    // This read accepts the entry as it stands and stores a check value for it, so the change made
    // below is noticed.
    EXPECT_EQ(Secured::GetLong("user"), 100'001);
    EXPECT_TRUE(Preferences::HasKey("user.check"));
    Preferences::SetString("user", stored.substr(0, 20) + (stored[20] == 'A' ? 'B' : 'A') + stored.substr(21));
    EXPECT_THROW(Secured::GetLong("user"), CryptoError);

    Secured::DeleteKey("user");
    EXPECT_FALSE(Preferences::HasKey("user.check"));
}

TEST(PlayerPrefsProperty, GivesItsDefaultUntilSet) {
    const PlayerPrefsPropertyString tab("tab", "cars");
    EXPECT_EQ(tab.Value(), "cars");
    tab.SetValue("clans");
    EXPECT_EQ(tab.Value(), "clans");
    Secured::DeleteAll();
    // The property keeps no copy of the value; once the entry is gone, the default shows again.
    EXPECT_EQ(tab.Value(), "cars");
}

}  // namespace
}  // namespace vx
