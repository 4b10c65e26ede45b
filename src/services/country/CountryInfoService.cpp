/*
 * Answers from a stored record when that is valid, and otherwise asks the geolocation service and
 * stores a valid answer. Both public calls go through `GetField`, which shares one lookup between
 * them and puts a placeholder for an empty field. Request failures caught here are logged and end
 * in that placeholder.
 */
#include "services/country/CountryInfoService.h"

#include "base/Http.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/ProcessWide.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace vx::CountryInfoService {
namespace {

constexpr std::string_view CacheKey = "CIS_CountryInfoNew";
/// The first log-in waits for the answer.
constexpr std::chrono::seconds Timeout{3};
constexpr size_t MaxAnswerSize = 64 << 10;

/// An absent field is empty.
struct CountryInfo {
    std::string ip, version, city, region, region_code, country, country_name, country_code, country_code_iso3,
        country_capital, country_tld, continent_code, currency;

    // "USA" passes; "US" or an absent code does not, and such a record is neither stored nor
    // reused.
    bool IsValid() const { return text::Utf16Length(country_code_iso3) == 3; }

    BOOST_DESCRIBE_CLASS(CountryInfo, (),
                         (ip, version, city, region, region_code, country, country_name, country_code,
                          country_code_iso3, country_capital, country_tld, continent_code, currency),
                         (), ())
};

CountryInfo ReadCache() {
    try {
        return FromJson<CountryInfo>(Preferences::GetString(CacheKey));
    } catch (const JsonError&) {
        // Text that does not parse counts as no record, so `LookUp` goes on to the service.
        return {};
    }
}

Task<CountryInfo> LookUp() {
    CountryInfo info = ReadCache();
    if (info.IsValid()) co_return info;

    const std::string key = text::UrlEncode(Settings::Get("GeolocationKey"));
    try {
        const HttpResponse response =
            co_await Http::Send({.Url = Settings::Get("GeolocationAddress") + "/json/?key=" + key,
                                 .Timeout = Timeout,
                                 .MaxResponseSize = MaxAnswerSize,
                                 .AcceptCompressed = true});
        if (!response.HasResponse()) throw std::runtime_error(response.Error);
        // An error status leaves `info` invalid without a log entry.
        if (response.IsOk()) info = FromJson<CountryInfo>(response.Body, "the answer");
    } catch (const std::runtime_error& error) {
        // The failure's text may quote the address, or an answer that repeats it.
        Log::Error("CountryInfoService exception: {}",
                   key.empty() ? error.what() : text::Replace(error.what(), key, "..."));
    }
    if (info.IsValid()) Preferences::SetString(CacheKey, ToJson(info));
    co_return info;
}

// `unknown` is held only as a pointer, so it must outlive the wait, as a literal does.
Task<std::string> GetField(std::string CountryInfo::* field, const char* unknown) {
    static std::optional<Task<CountryInfo>> lookup;
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(lookup);
    // The first caller starts the task and later ones await the same one, even after it found
    // nothing, so a failure is not retried at each call.
    if (!lookup) lookup = LookUp();
    const CountryInfo info = co_await *lookup;
    co_return (info.*field).empty() ? unknown : info.*field;
}

}  // namespace

Task<std::string> GetCountryCode() {
    return GetField(&CountryInfo::country_code_iso3, "---");
}

Task<std::string> GetContinentCode() {
    return GetField(&CountryInfo::continent_code, "--");
}

}  // namespace vx::CountryInfoService
