/// The small services of the desktop. With no window they stay inside the process.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Event.h"

namespace vx::Device {

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Opens an http or https address in the browser. Anything else is refused, with a line in the log.
bool OpenAddress(const std::string& address);
/// Raised for every address that was not refused.
Event<const std::string&>& OnAddressOpened();

/// The user's language and perhaps region, like "de" or "zh_TW"; "en" when the system names none.
std::string Language();
/// Takes the place of the system's; an empty text undoes it.
void SetLanguage(std::string language);

/// The day as the user's locale writes it; as in 2026-12-18 when there is no locale.
std::string ShortDate(DateTime date);

bool KeepsScreenAwake();
void SetKeepScreenAwake(bool on);

}  // namespace vx::Device
