/*
 * Reads lengths and edges from their text forms, and returns false for text that does not parse.
 */
#include "engine/gui/layout/Length.h"

#include <array>

#include "engine/scene/ParseValue.h"

namespace vx {

bool ParseValue(std::string_view text, Length& value) {
    // Empty text means Unset, which a layout may stretch, unlike "auto". Text that fails to parse
    // also leaves Auto behind.
    value = text.empty() ? Length{} : Length::Auto();
    if (text.empty() || text == "auto") return true;
    const bool isShare = text.ends_with('%');
    float number = 0;
    if (!ParseValue(text.substr(0, text.size() - isShare), number)) return false;
    // "50%" is stored as 0.5.
    value = isShare ? Length::Share(number / 100) : Length::Units(number);
    return true;
}

bool ParseValue(std::string_view text, Edges& value) {
    std::array<float, 4> n{};
    switch (ParseNumbers(text, n)) {
        case 1: value = {n[0], n[0], n[0], n[0]}; return true;
        case 2: value = {n[0], n[1], n[0], n[1]}; return true;
        // Three numbers are top, both sides, bottom.
        case 3: value = {n[0], n[1], n[2], n[1]}; return true;
        case 4: value = {n[0], n[1], n[2], n[3]}; return true;
        default: return false;
    }
}

}  // namespace vx
