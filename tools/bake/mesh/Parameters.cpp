/*
 * Reads a JSON file through small views, each of which knows its value and its path from the root.
 * All views of a file share one Document, which owns the parsed tree and notes the fields that
 * were looked up. Load hands the text to Parse, the index operator and Elements step inwards, and
 * the typed getters check a value before converting it. RejectUnread compares the tree with those
 * notes, so it has to come after the other reads. Problems with a value end in Fail, which throws
 * with the file's name and the path.
 */
#include "tools/bake/mesh/Parameters.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace vx::bake {

struct Parameters::Document {
    std::string FileName;
    nlohmann::json Root;
    // Fields are known by the address of their value, which holds as long as the tree is not
    // changed after parsing. List elements are not entered.
    std::set<const nlohmann::json*> Read;
};

// `value` points into the tree that `document` keeps alive, so a view may outlive the one it was
// taken from.
Parameters::Parameters(std::shared_ptr<Document> document, const nlohmann::json& value, std::string path)
    : document(std::move(document)), value(&value), path(std::move(path)) {}

Parameters Parameters::Load(const Path& file) {
    return Parse(Files::ReadText(file), file.string());
}

Parameters Parameters::Parse(std::string_view text, std::string fileName) {
    auto document = std::make_shared<Document>(std::move(fileName));
    try {
        document->Root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The library's exception is turned into a FileError, so bad syntax is reported in the
        // same way as a bad value.
        throw FileError(document->FileName, error.what());
    }
    return {document, document->Root, ""};
}

bool Parameters::IsList() const {
    return value->is_array();
}

bool Parameters::Has(std::string_view field) const {
    // This is false for a value that is not an object, so the getters for optional fields treat
    // such a value as lacking the field.
    return value->contains(field);
}

Parameters Parameters::operator[](std::string_view field) const {
    if (!value->is_object()) Fail("must be an object");
    // Field "size" of "parts[2]" becomes "parts[2].size"; at the root it is plain "size".
    const std::string fieldPath = path.empty() ? std::string(field) : fmt::format("{}.{}", path, field);
    // There is no value to point at, so a temporary view with the field's path borrows this one to
    // word the message.
    if (!Has(field)) Parameters(document, *value, fieldPath).Fail("is missing");
    document->Read.insert(&value->at(field));
    return {document, value->at(field), fieldPath};
}

std::vector<Parameters> Parameters::Elements() const {
    if (!value->is_array()) Fail("must be a list");
    std::vector<Parameters> elements;
    // The number of elements gathered so far serves as the index in the path.
    for (const nlohmann::json& element : *value)
        elements.push_back({document, element, fmt::format("{}[{}]", path, elements.size())});
    return elements;
}

std::vector<Parameters> Parameters::ElementsOf(std::string_view field) const {
    return Has(field) ? (*this)[field].Elements() : std::vector<Parameters>();
}

float Parameters::Number(float least, float most) const {
    // The type is tested first because converting a text or list would throw the library's own
    // exception, without the path. Both limits are allowed.
    if (!value->is_number() || value->get<float>() < least || value->get<float>() > most)
        Fail(fmt::format("must be a number from {} to {}", least, most));
    return value->get<float>();
}

int Parameters::Integer(int least, int most) const {
    // The limits are compared before narrowing to int, so 3000000000 is refused and not wrapped. A
    // value written as 2.0 is refused too.
    if (!value->is_number_integer() || *value < least || *value > most)
        Fail(fmt::format("must be a whole number from {} to {}", least, most));
    return value->get<int>();
}

bool Parameters::Flag() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

std::string Parameters::Text() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get<std::string>();
}

std::vector<float> Parameters::Numbers(size_t count) const {
    // The exact count lets Pair and Triple index the result without checking.
    if (!value->is_array() || value->size() != count || !std::ranges::all_of(*value, &nlohmann::json::is_number))
        Fail(fmt::format("must be a list of {} numbers", count));
    return value->get<std::vector<float>>();
}

Vec2 Parameters::Pair() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

std::vector<Vec2> Parameters::Pairs(size_t least) const {
    std::vector<Vec2> pairs;
    // A bad point fails here under its own index, before the length of the list is judged.
    for (const Parameters& element : Elements()) pairs.push_back(element.Pair());
    if (pairs.size() < least) Fail(fmt::format("must have at least {} points", least));
    return pairs;
}

Vec3 Parameters::Triple() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 Parameters::Color() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // The length test comes first, so the later tests have characters to look at. Parsing must
    // stop exactly at the end: "#20A0FG" stops at the G and fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        Fail("must be a colour like \"#20A0FF\"");
    return DisplayColor(rgb);
}

float Parameters::NumberOr(std::string_view field, float absent, float least, float most) const {
    return Has(field) ? (*this)[field].Number(least, most) : absent;
}

bool Parameters::Is(std::string_view field) const {
    return Has(field) && (*this)[field].Flag();
}

size_t Parameters::IndexAmong(std::initializer_list<std::string_view> names) const {
    // Choice casts this position to the enumerator, so the names must stand in the enumeration's
    // order, counted from 0.
    const auto found = std::ranges::find(names, Text());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

void Parameters::RejectUnread() const {
    // Elements are not noted as read, so a list is just passed through to the objects inside it.
    if (value->is_array())
        for (const Parameters& element : Elements()) element.RejectUnread();
    if (!value->is_object()) return;
    for (const auto& field : value->items()) {
        // Indexing here supplies the path for the message. It also notes the field as read, which
        // no longer matters because Fail throws.
        if (!document->Read.contains(&field.value())) (*this)[field.key()].Fail("is not a known field");
        (*this)[field.key()].RejectUnread();
    }
}

void Parameters::Fail(std::string_view problem) const {
    throw FileError(document->FileName, fmt::format("{} {}", path.empty() ? "the file" : path, problem));
}

std::vector<Path> ParameterFiles(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps runs alike.
    std::ranges::sort(files);
    return files;
}

}  // namespace vx::bake
