/*
 * Keeps typed preferences as enciphered text, each with a check value under a second key. Every
 * typed setter turns its value into text and ends in `SetEncryptedString`, which writes both
 * entries; every typed getter goes through `GetString`, deciphers and parses. An absent key gives
 * the caller's default, while an entry that cannot be deciphered or parsed throws. All of them
 * share one cipher service, made on first use and dropped when the app restarts.
 */
#include "core/plain/SecuredPlayerPrefs.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace vx::SecuredPlayerPrefs {
namespace {

std::optional<CryptoService> cryptoService;

// The digest covers the stored cipher text, not the plain text, so it can be compared before
// anything is deciphered.
void SetCheckValue(std::string_view key, std::string_view stored) {
    Preferences::SetString(CheckKeyOf(key), Crypto().CheckValueOf(stored));
}

/// The deciphered text of an entry that is known to be there.
std::string Decipher(std::string_view key) {
    const std::string stored = Preferences::GetString(key);
    // Caught here because the service answers an empty text with std::invalid_argument, while
    // callers should see a damaged entry as a CryptoError with its key.
    if (stored.empty()) throw CryptoError(fmt::format("The preference \"{}\" holds no cipherText", key));
    const std::string checkKey = CheckKeyOf(key);
    if (Preferences::HasKey(checkKey)) {
        try {
            return Crypto().DecryptStringAES(stored, Preferences::GetString(checkKey));
        } catch (const CryptoError& failure) {
            // Thrown again to add the key, which the service is never given.
            throw CryptoError(fmt::format("The preference \"{}\" cannot be read: {}", key, failure.what()));
        }
    }
    std::string plain = Crypto().DecryptStringAES(stored);
    // A read can therefore write: an entry without a check value gets one, but only once
    // deciphering has not thrown.
    SetCheckValue(key, stored);
    return plain;
}

/// Reads "03/07/2024 14:05:09", the month first.
std::optional<DateTime> ParseDate(std::string_view date) {
    // The length is tested first, so the indexes and the `substr` calls below stay inside the
    // text.
    if (date.size() != std::string_view("MM/DD/YYYY hh:mm:ss").size() || date[2] != '/' || date[5] != '/')
        return std::nullopt;
    // Reorders "03/07/2024 14:05:09" into "2024-03-07 14:05:09"; the last piece brings its own
    // leading space.
    return DateTime::Parse(
        fmt::format("{}-{}-{}{}", date.substr(6, 4), date.substr(0, 2), date.substr(3, 2), date.substr(10)));
}

/// Also reads back the texts that `text::General` gives a value that is not finite.
std::optional<float> ParseFloat(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return text::Parse<float>(text);
}

// The default stands in for an absent key only. A text that does not parse throws, so a wrong type
// is not mistaken for a missing value.
template <class T>
T Get(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    if (!HasKey(key)) return defaultValue;
    if (const auto value = parse(GetString(key))) return *value;
    throw CryptoError(fmt::format("The preference \"{}\" holds a value of another type", key));
}

}  // namespace

// The reference is good until `OnWillRestartApp` destroys the service, so fetch it anew for each
// use instead of keeping it.
const CryptoService& Crypto() {
    if (!cryptoService) {
        const auto salt = FromHex(Settings::Get("PreferenceSaltHex"));
        if (!salt) throw CryptoError("The setting \"PreferenceSaltHex\" is not hexadecimal");
        cryptoService.emplace().Init(*salt, Settings::Get("PreferencePassPhrase"));
    }
    return *cryptoService;
}

// An empty value throws std::invalid_argument while being enciphered, before anything is written,
// so the old entry stays.
void SetString(std::string_view key, std::string_view value) {
    SetEncryptedString(key, Crypto().EncryptStringAES(value));
}

void SetInt(std::string_view key, std::int32_t value) {
    // Both integer types are stored as the same decimal text, so `GetLong` can read what `SetInt`
    // wrote.
    SetLong(key, value);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    SetString(key, text::General(value));
}

void SetDateTime(std::string_view key, DateTime value) {
    SetString(key, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", value.Month(), value.Day(), value.Year(),
                               value.Hour(), value.Minute(), value.Second()));
}

void SetEncryptedString(std::string_view key, std::string_view encryptedText) {
    Preferences::SetString(key, encryptedText);
    SetCheckValue(key, encryptedText);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return HasKey(key) ? Decipher(key) : std::string(defaultValue);
}

std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
    return Get(key, defaultValue, text::Parse<std::int32_t>);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return Get(key, defaultValue, text::Parse<std::int64_t>);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue, ParseFloat);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    return Get(key, defaultValue, ParseDate);
}

// The entry "gold" has its check value under "gold.check", so no preference of its own may use
// such a name.
std::string CheckKeyOf(std::string_view key) {
    return std::string(key) + ".check";
}

bool HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::DeleteKey(CheckKeyOf(key));
}

// Goes to the store that plain preferences use as well, not just to the enciphered entries.
void DeleteAll() {
    Preferences::DeleteAll();
}

void RegisterRestartDispatch(Dispatch<>& restart) {
    // Registering twice does no harm, as resetting an empty service does nothing.
    restart.AddListener(&OnWillRestartApp);
}

void OnWillRestartApp() {
    // The next use builds a new service and reads the salt and pass phrase from the settings
    // again.
    cryptoService.reset();
}

}  // namespace vx::SecuredPlayerPrefs
