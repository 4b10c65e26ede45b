/*
 * Parses an asset with pugixml and copies the result into a tree that no longer depends on the
 * parser. Converter first notes where the lines of the text end, which lets it turn the parser's
 * offsets into line numbers, both for the elements and for the errors that stop a load.
 */
#include "engine/assets/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Bundle.h"

namespace vx {
namespace {

// Limits the recursion in Convert. The root has depth 0, so the first element refused is one at
// depth 101.
constexpr int deepestNesting = 100;

class Converter {
public:
    Converter(const AssetFile& file, std::string_view text) : file(file) {
        for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    int LineAt(ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1;
    }

    XmlElement Convert(pugi::xml_node node, int depth) const {
        XmlElement element{.Name = node.name(), .Line = LineAt(node.offset_debug())};
        if (depth > deepestNesting) file.Fail("elements are nested too deeply", element.Line);
        for (pugi::xml_attribute attribute : node.attributes()) {
            // The parser accepts repeated attributes, and Find would see only the first.
            if (element.Find(attribute.name()))
                file.Fail(fmt::format("the attribute '{}' is given twice", attribute.name()), element.Line);
            element.Attributes.push_back({attribute.name(), attribute.value()});
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.Children.push_back(Convert(child, depth + 1));
            else
                element.Text += child.value();
        }
        return element;
    }

private:
    const AssetFile& file;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

XmlElement XmlElement::Parse(const AssetFile& file) {
    std::string text = file.Read();
    Converter converter(file, text);
    pugi::xml_document document;
    // Naming the encoding keeps the parser from guessing another and converting the text, which
    // would shift its offsets against the line ends.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) file.Fail(result.description(), converter.LineAt(result.offset));
    pugi::xml_node root = document.document_element();
    // Comments after the root do not count, as parse_default drops them.
    if (pugi::xml_node second = root.next_sibling())
        file.Fail("a file has only one root element", converter.LineAt(second.offset_debug()));
    return converter.Convert(root, 0);
}

// The pointer is good only while Attributes stays unchanged. An attribute with an empty value
// gives a pointer, not null.
const std::string* XmlElement::Find(std::string_view attribute) const {
    auto found = std::ranges::find(Attributes, attribute, &XmlAttribute::Name);
    return found != Attributes.end() ? &found->Value : nullptr;
}

}  // namespace vx
