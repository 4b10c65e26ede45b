/*
 * Turns the text for a layer into its number, remembering for the rest of the process which name
 * took which slot.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "base/Text.h"

namespace vx {

int Layers::Named(std::string_view name) {
    constexpr int firstNamed = 22;  // The lower ones are left to those who count on a number.
    [[clang::no_destroy]] static std::array<std::string, Count> names;

    if (name == "Default" || name.empty()) return 0;
    if (auto number = text::Parse<int>(name)) {
        if (*number < 0 || *number >= Count) throw std::out_of_range(fmt::format("there is no layer {}", name));
        return *number;
    }
    for (int layer = firstNamed; layer < Count; ++layer) {
        // Slots fill in order and are never given back, so a known name is met before the first
        // empty slot. An eleventh distinct name finds 22 to 31 taken and throws.
        if (names[layer].empty()) names[layer] = name;
        if (names[layer] == name) return layer;
    }
    throw std::out_of_range(fmt::format("no layer is left for the name '{}'", name));
}

}  // namespace vx
