/*
 * Checks a text's shape, parses it into one tree and hands out views of its nodes; the other way
 * round, it builds JSON by appending to a string. A document owns the tree along with the source's
 * name and mode, and a view is two bare pointers into that, so it keeps nothing alive. The typed
 * reads test the node first and pass a mismatch to `Fail`, which works out the place only then. In
 * the writer, `Raw`, `Open`, `Close` and `Key` share one comma flag, so calls must come in
 * document order.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vx {

using Node = nlohmann::ordered_json;

// Held behind a shared pointer to const, so the nodes keep their addresses while views point at
// them.
struct JsonView::Source {
    Node Root;
    std::string Name;
    JsonMode Mode;
};

namespace {

constexpr int MaxDepth = 64;
/// Members are kept in order and found by walking, so an object of very many would take quadratic time to read.
constexpr int MaxMembers = 20'000;

/// Refuses, before it is parsed, a text that would exhaust the stack or the clock.
bool HasSaneShape(std::string_view text) {
    // Colons seen in the open bracket of each level. An opening bracket starts its level at 0 and
    // a closing one returns to the count outside it: `{"a":{"b":1},"c":2}` counts two at level 1
    // and one at level 2.
    std::array<int, MaxDepth + 1> members{};
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        if (inString) continue;
        if (c == '[' || c == '{') {
            // Level 64 still passes and has the array's last slot; level 65 must be refused before
            // it is used as an index.
            if (++depth > MaxDepth) return false;
            members[depth] = 0;
        }
        if ((c == ']' || c == '}') && depth > 0) --depth;
        if (c == ':' && ++members[depth] > MaxMembers) return false;
    }
    return true;
}

/// The way from `from` down to `wanted`. It is searched for only when there is an error to report.
std::optional<std::string> PathTo(const Node& from, const Node* wanted) {
    // Compares addresses, not values, since equal values may stand in many places.
    if (&from == wanted) return "";
    if (!from.is_structured()) return {};
    for (const auto& [key, child] : from.items())
        if (const auto rest = PathTo(child, wanted)) return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    return {};
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text, std::string sourceName, JsonMode mode) {
    if (!HasSaneShape(text)) throw JsonError(sourceName + ": nested too deeply or too wide");
    try {
        // Must come before the name is moved, as the handler below still needs `sourceName` when
        // the parser throws.
        Node root = Node::parse(text, nullptr, true, mode == JsonMode::Strict);
        source = std::make_shared<JsonView::Source>(std::move(root), std::move(sourceName), mode);
    } catch (const Node::exception& failure) {
        // The parser quotes what it last read, which in a peer's text might be a secret.
        std::string_view what = failure.what();
        // Drops the library's tag, such as `[json.exception.parse_error.101] `, from the front.
        what.remove_prefix(what.find("] ") + 2);
        throw JsonError(fmt::format("{}: {}", sourceName, what.substr(0, what.find("; last read"))));
    }
}

JsonView JsonDocument::Root() const& {
    return {source.get(), &source->Root};
}

bool JsonView::IsNull() const {
    return node->is_null();
}

bool JsonView::IsBool() const {
    return node->is_boolean();
}

bool JsonView::IsNumber() const {
    return node->is_number();
}

bool JsonView::IsString() const {
    return node->is_string();
}

bool JsonView::IsArray() const {
    return node->is_array();
}

bool JsonView::IsObject() const {
    return node->is_object();
}

bool JsonView::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return node->get<bool>();
}

int64_t JsonView::AsInt(int64_t min, int64_t max) const {
    if (!node->is_number_integer()) Fail("expected a whole number");
    const auto value = node->get<int64_t>();
    // A whole number above the signed range is held unsigned and turns negative in `value`:
    // 18446744073709551615 becomes -1, which a `min` of -1 or lower would let through.
    const bool wrapped = node->is_number_unsigned() && value < 0;
    if (wrapped || value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

uint64_t JsonView::AsUnsigned() const {
    // The parser keeps a whole number as unsigned only when it has no minus sign, so this turns
    // away negatives as well as fractions.
    if (!node->is_number_unsigned()) Fail("expected a whole number, 0 or more");
    return node->get<uint64_t>();
}

double JsonView::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return node->get<double>();
}

const std::string& JsonView::AsString() const {
    if (!IsString()) Fail("expected a text");
    return node->get_ref<const std::string&>();
}

int32_t JsonView::AsEnum(const EnumTable& table) const {
    if (!IsString()) return As<int32_t>();
    const auto value = table.ValueOf(AsString());
    if (!value) Fail(fmt::format("\"{}\" is no {}", AsString(), table.TypeName));
    return *value;
}

std::vector<JsonView> JsonView::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<JsonView> items;
    items.reserve(node->size());
    // Points at the node in the tree and not at a copy, as `Fail` finds its place by address.
    for (const Node& item : *node) items.push_back({source, &item});
    return items;
}

std::vector<std::pair<std::string_view, JsonView>> JsonView::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, JsonView>> members;
    for (const auto& [name, value] : node->get_ref<const Node::object_t&>())
        members.emplace_back(name, JsonView(source, &value));
    return members;
}

std::optional<JsonView> JsonView::Find(std::string_view name) const {
    if (IsObject())
        for (const auto& [key, value] : node->get_ref<const Node::object_t&>())
            if (key == name) return JsonView(source, &value);
    return {};
}

JsonView JsonView::operator[](std::string_view name) const {
    const auto member = Find(name);
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

void JsonView::Fail(std::string_view problem) const {
    // A view of the root has an empty path, which leaves `JSON: expected a list` without a second
    // colon.
    std::string path = PathTo(source->Root, node).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", source->Name, path, path.empty() ? "" : ": ", problem));
}

void JsonView::CheckMembers(std::span<const std::string_view> names) const {
    if (!IsObject()) Fail("expected an object");
    if (source->Mode == JsonMode::Lenient) return;
    for (const auto& [name, value] : Members())
        if (std::ranges::find(names, name) == names.end()) value.Fail("there is no such field");
}

// `String` sees to the comma and the escaping; clearing the flag then lets the value follow its
// colon directly.
void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
    needsComma = false;
}

void JsonWriter::Float(float value) {
    Raw(fmt::to_string(std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::Double(double value) {
    Raw(fmt::to_string(std::isfinite(value) ? value : 0.0));
}

void JsonWriter::String(std::string_view value) {
    // Printable ASCII without quotes or backslashes needs no escaping. All else goes through the
    // library, where broken UTF-8 becomes a replacement character instead of an exception.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(value, isPlain))
        return Raw(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
    Raw("\"");
    text += value;
    text += '"';
}

// Puts the comma before a value, never after it. In `[1,[2],3]` the inner bracket gets one because
// 1 set the flag, 2 gets none because `Open` cleared it, and 3 gets one because `Close` set it.
void JsonWriter::Raw(std::string_view json) {
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

void ReadJson(const JsonView& json, DateTime& date) {
    const auto parsed = DateTime::Parse(json.AsString());
    if (!parsed) json.Fail("expected a date such as 2026-12-18T15:30:00");
    date = *parsed;
}

void WriteJson(JsonWriter& out, const DateTime& date) {
    out.String(date.ToString());
}

}  // namespace vx
