/// An XML element of a generated template, built as one expression:
///
///     Element("Object", "Lamp").Set("position", Vec3(0, 4, 0)).Add(Element("BoxCollider").Set("size", 2))
#pragma once

#include <string>
#include <utility>
#include <vector>
#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

class Element {
public:
    /// A name becomes the attribute "name".
    explicit Element(std::string tag, std::string name = "");

    Element& Set(std::string attribute, std::string text);
    Element& Set(std::string attribute, float number);
    Element& Set(std::string attribute, Vec2 vector);
    Element& Set(std::string attribute, Vec3 vector);
    Element& Set(std::string attribute, Vec4 vector);
    Element& Add(Element child);

    std::string ToXml() const;

private:
    template <class Node>
    void AppendTo(Node parent) const;

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
};

}  // namespace vx::bake
