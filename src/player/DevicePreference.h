/// A typed value in the device's preference store. Nothing is cached: each call goes to the store.
#pragma once

#include <string>
#include <type_traits>

#include "base/DateTime.h"
#include "base/Preferences.h"
#include "base/Text.h"

namespace vx {

/// Flags and enumerations are stored as integers, and a date as the text of its ticks.
template <class T>
struct DevicePreference {
    const char* Key;
    T Default{};

    T Get() const {
        if constexpr (std::is_same_v<T, std::string>)
            return Preferences::GetString(Key, Default);
        else if constexpr (std::is_same_v<T, DateTime>)
            return DateTime(text::Parse<int64_t>(Preferences::GetString(Key)).value_or(Default.Ticks()));
        else if constexpr (std::is_same_v<T, bool>)
            return Preferences::GetInt(Key, Default) == 1;
        else
            return static_cast<T>(Preferences::GetInt(Key, static_cast<int>(Default)));
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            Preferences::SetString(Key, value);
        else if constexpr (std::is_same_v<T, DateTime>)
            Preferences::SetString(Key, std::to_string(value.Ticks()));
        else
            Preferences::SetInt(Key, static_cast<int>(value));
    }
};

}  // namespace vx
