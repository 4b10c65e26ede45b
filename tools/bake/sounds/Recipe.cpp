/*
 * Turns the attributes and text of recipe elements into numbers, choices and words, and refuses
 * what it can't read. Every refusal goes through Fail, which throws with the element's path, so a
 * caller can use a result without checking it for malformed text.
 */
#include "tools/bake/sounds/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace vx::bake::sounds {
namespace {

// The whole text has to be one number: "1.5x", " 2", "+3" and an empty value all fail, as does one
// too large for a float.
float ToNumber(pugi::xml_node node, std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) Fail(node, fmt::format("'{}' is not a number", text));
    return value;
}

}  // namespace

void Fail(pugi::xml_node node, std::string_view fault) {
    std::string path;
    // Climbs to the document node, which is no element, and puts each step in front, giving for
    // example "/Effects/Effect[horn]/Part".
    for (; node.type() == pugi::node_element; node = node.parent()) {
        const pugi::xml_attribute name = node.attribute("name");
        path.insert(0, name ? fmt::format("/{}[{}]", node.name(), name.value()) : fmt::format("/{}", node.name()));
    }
    throw std::runtime_error(fmt::format("{}: {}", path, fault));
}

void ReadNumbers(pugi::xml_node node, std::initializer_list<std::pair<std::string_view, float*>> fields,
                 std::initializer_list<std::string_view> others) {
    // Walks the attributes and not the fields, so a field without an attribute keeps the default
    // its caller gave it.
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (const auto* field = std::ranges::find(fields, name, [](const auto& entry) { return entry.first; });
            field != fields.end())
            *field->second = ToNumber(node, attribute.value());
        else if (std::ranges::find(others, name) == others.end())
            Fail(node, fmt::format("unknown attribute '{}'", name));
    }
}

int ReadChoice(pugi::xml_node node, const char* attribute, std::initializer_list<std::string_view> choices) {
    const pugi::xml_attribute given = node.attribute(attribute);
    // An attribute that is present but empty is looked up like any other value; only an absent one
    // takes the first choice.
    const auto* choice = given ? std::ranges::find(choices, std::string_view(given.value())) : choices.begin();
    if (choice == choices.end()) Fail(node, fmt::format("{} must be one of {}", attribute, fmt::join(choices, ", ")));
    return static_cast<int>(choice - choices.begin());
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<float> ReadNumberList(pugi::xml_node node, const char* attribute) {
    std::vector<float> numbers;
    for (const std::string& word : Words(node.attribute(attribute).value())) numbers.push_back(ToNumber(node, word));
    return numbers;
}

}  // namespace vx::bake::sounds
