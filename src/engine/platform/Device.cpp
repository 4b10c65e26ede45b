/*
 * Reaches the clipboard, browser and screen saver through SDL, and takes language and date format
 * from the environment. Each call that needs SDL's video first asks whether it is running; without
 * it, the clipboard and the screen setting live only in the variables below.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <iomanip>
#include <sstream>

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "base/Text.h"

namespace vx {
namespace {

[[clang::no_destroy]] std::string ownClipboard;
[[clang::no_destroy]] std::string chosenLanguage;
bool keepsScreenAwake = false;

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool IsWebAddress(std::string_view address) {
    auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && text::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme);
    };
    // The byte is taken as unsigned, since as a negative `char` the bytes of non-ASCII text would
    // count as control characters.
    auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isControl);
}

}  // namespace

std::string Device::Clipboard() {
    if (!HasDesktop()) return ownClipboard;
    std::unique_ptr<char, decltype(&SDL_free)> contents(SDL_GetClipboardText(), &SDL_free);
    return contents ? text::RepairUtf8(contents.get()) : "";
}

void Device::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("The clipboard could not be set: {}", SDL_GetError());
}

bool Device::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only http and https addresses are opened");
        return false;
    }
    // Listeners hear of the address before the browser is tried, and also without a desktop, where
    // nothing opens and the result is still true.
    OnAddressOpened().Raise(address);
    if (!HasDesktop() || SDL_OpenURL(text::Replace(address, " ", "%20").c_str()) == 0) return true;
    Log::Warning("The browser could not be opened: {}", SDL_GetError());
    return false;
}

Event<const std::string&>& Device::OnAddressOpened() {
    [[clang::no_destroy]] static Event<const std::string&> event;
    return event;
}

std::string Device::Language() {
    // Setting an empty language therefore goes back to the environment.
    if (!chosenLanguage.empty()) return chosenLanguage;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string_view locale = value ? value : "";
        // Keeps the first entry of a list and drops encoding and variant: "de_DE.UTF-8" gives
        // "de_DE", and "de:en" gives "de".
        locale = locale.substr(0, locale.find_first_of(":.@"));
        // Ends the search, so the result is "en" even if a later variable names a language.
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return std::string(locale);
    }
    return "en";
}

void Device::SetLanguage(std::string language) {
    chosenLanguage = std::move(language);
}

std::string Device::ShortDate(DateTime date) {
    // `tm` counts months from 0 and years from 1900: March 2024 is month 2 of year 124.
    const std::tm day{.tm_mday = date.Day(), .tm_mon = date.Month() - 1, .tm_year = date.Year() - 1900};
    std::ostringstream written;
    try {
        written.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        written.imbue(std::locale::classic());  // The environment names a locale that is not installed.
    }
    const std::string name = written.getloc().name();
    // The plain C locale would write month/day/year with two digits for the year, so it gets
    // year-month-day instead, as in 2024-03-05.
    written << std::put_time(&day, name == "C" || name.starts_with("C.") ? "%F" : "%x");
    return written.str();
}

bool Device::KeepsScreenAwake() {
    return keepsScreenAwake;
}

void Device::SetKeepScreenAwake(bool on) {
    keepsScreenAwake = on;
    if (!HasDesktop()) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace vx
