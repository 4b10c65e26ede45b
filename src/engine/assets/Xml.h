/// XML content as a plain tree that remembers its lines, so that every loader can say where a file is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct AssetFile;

struct XmlAttribute {
    std::string Name;
    std::string Value;
};

struct XmlElement {
    std::string Name;
    int Line = 0;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;
    std::string Text;

    /// The root element. Throws a FileError with the line for a file that is not well formed.
    static XmlElement Parse(const AssetFile& file);

    /// An attribute's value, or null.
    const std::string* Find(std::string_view attribute) const;
};

}  // namespace vx
