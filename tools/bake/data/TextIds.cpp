/*
 * Collects text ids with regular expressions instead of parsing, so each is found by its notation
 * alone; the sets drop repeats.
 */
#include "tools/bake/data/TextIds.h"

#include <regex>

#include "base/Text.h"

namespace vx::bake {
namespace {

std::set<std::string> FirstGroups(const std::string& source, const std::regex& pattern) {
    std::set<std::string> found;
    // Group 1 is the id without its quotes or marks, so every pattern passed in needs that group.
    for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}

}  // namespace

std::set<std::string> TextIdsInTemplate(std::string_view xml) {
    // The @ must come right after the opening quote: ="@Shop.Title" gives Shop.Title, while ="a@b"
    // gives nothing.
    static const std::regex attribute(R"re(="@([\w.-]+)")re");
    return FirstGroups(std::string(xml), attribute);
}

std::set<std::string> TextIdsInCode(std::string_view code) {
    static const std::regex marked(R"re("([\w.-]+)"_id\b)re");
    static const std::regex argument(R"re(\bGetText\(\s*"([\w.-]+)"\s*\))re");

    // Searching only the lines that can match keeps a scan of the whole project quick.
    std::string candidates;
    // Lines are joined without a break. One that ends in GetText( is kept even without a quote, so
    // an argument on the next line still follows its call.
    for (const std::string& line : text::Split(code, '\n'))
        if (!text::Trim(line).starts_with("//") && (line.find('"') != line.npos || line.ends_with("GetText(")))
            candidates += line;
    std::set<std::string> ids = FirstGroups(candidates, marked);
    ids.merge(FirstGroups(candidates, argument));
    return ids;
}

}  // namespace vx::bake
