/// Finds the text ids that templates and code use.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vx::bake {

/// Every attribute value of the form "@Id".
std::set<std::string> TextIdsInTemplate(std::string_view xml);
/// Every literal that is marked "Id"_id or is the whole first argument of `GetText`, outside line comments.
std::set<std::string> TextIdsInCode(std::string_view code);

}  // namespace vx::bake
