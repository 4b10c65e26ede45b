/// Joins the worksheets into the one text table.
#pragma once

#include <vector>

#include "data/texts/LocalizationString.h"

namespace vx {

struct BalanceFiles;

/// In the order of the file names. Throws `BalanceError` for a malformed worksheet, a row without an id or an English
/// text, and an id that stands twice with different English texts.
std::vector<LocalizationString> ReadTextTable(const BalanceFiles& files);

}  // namespace vx
