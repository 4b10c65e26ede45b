/// A plain preference with its key and its default in one place.
#pragma once

#include <string>
#include <utility>

#include "base/Preferences.h"

namespace vx {

// Binds a key and a default to one pair of store functions, fixed at compile time. The object
// caches nothing: each read and write goes to the store, so two properties with the same name
// share one value.
template <class T, auto Read, auto Write>
class PlayerPrefsProperty {
public:
    PlayerPrefsProperty(std::string name, T defaultValue)
        : name(std::move(name)), defaultValue(std::move(defaultValue)) {}

    // The default is only handed to `Read`; nothing is written here.
    T Value() const { return Read(name, defaultValue); }
    void SetValue(const T& value) const { Write(name, value); }

private:
    std::string name;
    T defaultValue;
};

using PlayerPrefsPropertyString = PlayerPrefsProperty<std::string, Preferences::GetString, Preferences::SetString>;
using PlayerPrefsPropertyInt = PlayerPrefsProperty<int, Preferences::GetInt, Preferences::SetInt>;
using PlayerPrefsPropertyFloat = PlayerPrefsProperty<float, Preferences::GetFloat, Preferences::SetFloat>;

}  // namespace vx
