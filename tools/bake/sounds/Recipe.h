// Reading the XML recipes of content/sounds. A fault throws std::runtime_error with the path of its element.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::bake::sounds {

[[noreturn]] void Fail(pugi::xml_node node, std::string_view fault);

/// Sets the fields that the element has attributes for. An attribute that is neither one of them nor in `others` fails.
void ReadNumbers(pugi::xml_node node, std::initializer_list<std::pair<std::string_view, float*>> fields,
                 std::initializer_list<std::string_view> others = {});

/// The position of an attribute's value in `choices`; 0 when it is absent.
int ReadChoice(pugi::xml_node node, const char* attribute, std::initializer_list<std::string_view> choices);

std::vector<std::string> Words(std::string_view text);
std::vector<float> ReadNumberList(pugi::xml_node node, const char* attribute);

}  // namespace vx::bake::sounds
