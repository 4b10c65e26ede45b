/*
 * Builds a tree of tags, attributes and children in memory and turns it into XML text at the end.
 * Set and Add return the element itself, so calls chain, and an element owns its children by
 * value. ToXml copies the tree into a pugixml document from the top down, keeping attributes and
 * children in the order they were added.
 */
#include "tools/bake/mesh/Element.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

namespace vx::bake {

Element::Element(std::string tag, std::string name) : tag(std::move(tag)) {
    if (!name.empty()) Set("name", std::move(name));
}

Element& Element::Set(std::string attribute, std::string text) {
    attributes.emplace_back(std::move(attribute), std::move(text));
    return *this;
}

Element& Element::Set(std::string attribute, float number) {
    // fmt writes the fewest digits that read back as the same float, so 0.1f becomes "0.1" and not
    // "0.100000001".
    return Set(std::move(attribute), fmt::format("{}", number));
}

Element& Element::Set(std::string attribute, Vec2 vector) {
    return Set(std::move(attribute), fmt::format("{} {}", vector.x, vector.y));
}

Element& Element::Set(std::string attribute, Vec3 vector) {
    return Set(std::move(attribute), fmt::format("{} {} {}", vector.x, vector.y, vector.z));
}

Element& Element::Set(std::string attribute, Vec4 vector) {
    return Set(std::move(attribute), fmt::format("{} {} {} {}", vector.x, vector.y, vector.z, vector.w));
}

Element& Element::Add(Element child) {
    children.push_back(std::move(child));
    return *this;
}

// A template, so that the header need not know pugixml; Node is deduced from document.root().
template <class Node>
void Element::AppendTo(Node parent) const {
    Node node = parent.append_child(tag.c_str());
    for (const auto& [attribute, text] : attributes) node.append_attribute(attribute.c_str()) = text.c_str();
    for (const Element& child : children) child.AppendTo(node);
}

std::string Element::ToXml() const {
    pugi::xml_document document;
    AppendTo(document.root());
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace vx::bake
