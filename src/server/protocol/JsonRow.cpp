/*
 * Reads JSON texts into flat rows of names and strings, writes them back and looks up fields in
 * them. Parsing goes through `Collect`, which drives a `RowCollector` and drops everything
 * gathered so far if the text is malformed or has the wrong root. The field readers at the end
 * rest on `FindText` and `ParseFieldText`: a missing or empty text gives the fallback, and one of
 * the wrong type throws.
 */
#include "server/protocol/JsonRow.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace vx {
namespace {

/// Collects rows straight from the parser, since a log-in brings thousands of fields. Rows lie at `rowDepth`: 0 for a
/// lone object, 1 for the elements of an array. Whatever is nested inside a row is passed over.
class RowCollector : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit RowCollector(int depthOfRows) : rowDepth(depthOfRows) {}

    // The root must be an object for a lone row and an array for a list of rows. With another root
    // the handler returns false, which stops the parser.
    bool start_object(size_t) override { return Open(rowDepth == 0); }
    bool start_array(size_t) override { return Open(rowDepth == 1); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member starts with an empty text that only `string` fills, so a number, a null or a
        // nested value leaves it empty.
        if (depth == rowDepth + 1) Rows.back().Members.push_back({name, ""});
        return true;
    }
    bool string(std::string& text) override {
        // An array standing in the place of a row has its strings at this same depth but no
        // members, hence the check before `back()`.
        if (depth == rowDepth + 1 && !Rows.back().Members.empty()) Rows.back().Members.back().Text = text;
        return Scalar();
    }
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(int64_t) override { return Scalar(); }
    bool number_unsigned(uint64_t) override { return Scalar(); }
    bool number_float(double, const std::string&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    std::vector<JsonRow> Rows;

private:
    bool BeginValue(bool mayBeRoot) {
        // A value that begins at `rowDepth` is a row, whatever its kind. For `[{"a":"x"}]` with
        // `rowDepth` 1, the array opens at depth 0, the object at depth 1 adds the row, and "a"
        // and "x" arrive at depth 2, where members are taken.
        if (depth == rowDepth) Rows.emplace_back();
        // At depth 0 the value is the root itself, so a bare string or number there is refused.
        return depth > 0 || mayBeRoot;
    }
    bool Scalar() { return BeginValue(false); }
    bool Open(bool mayBeRoot) {
        const bool isWelcome = BeginValue(mayBeRoot);
        ++depth;
        return isWelcome;
    }
    bool Close() {
        --depth;
        return true;
    }

    int rowDepth;
    int depth = 0;
};

std::vector<JsonRow> Collect(std::string_view json, int rowDepth) {
    RowCollector collector(rowDepth);
    if (!nlohmann::json::sax_parse(json, &collector)) return {};
    return std::move(collector.Rows);
}

void Write(JsonWriter& out, const JsonRow& row) {
    out.BeginObject();
    for (const auto& [name, text] : row.Members) out.Member(name, text);
    out.EndObject();
}

int32_t GetNamedInt(const JsonRow& row, std::string_view name, int32_t fallback) {
    const std::string* text = row.FindMember(name);
    return text && !text->empty() ? ParseFieldText<int32_t>(*text, name) : fallback;
}

}  // namespace

std::vector<JsonRow> JsonRow::ParseArray(std::string_view json) {
    return Collect(json, 1);
}

std::optional<JsonRow> JsonRow::ParseObject(std::string_view json) {
    auto rows = Collect(json, 0);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::string JsonRow::ToJsonArray(std::span<const JsonRow> rows) {
    JsonWriter out;
    out.BeginArray();
    for (const JsonRow& row : rows) Write(out, row);
    out.EndArray();
    return out.Text();
}

std::string JsonRow::ToJsonObject() const {
    JsonWriter out;
    Write(out, *this);
    return out.Text();
}

// The pointer leads into `Members`, so it must not be kept past a `Set` or `Remove`. When a name
// is repeated, the first member wins.
const std::string* JsonRow::FindMember(std::string_view name) const {
    for (const Member& member : Members)
        if (member.Name == name) return &member.Text;
    return nullptr;
}

const std::string* JsonRow::FindText(eServerField field) const {
    // An empty text under the long name does not end the search: with "" there and "5" under the
    // alias, the result is "5".
    if (const ServerFieldData* names = ServerField::Find(field))
        for (const std::string_view name : {names->TableFieldName, names->TableFieldNameAlias})
            if (const std::string* text = FindMember(name); text && !text->empty()) return text;
    return nullptr;
}

void JsonRow::Set(eServerField field, std::string text) {
    // The old member must go first, because `FindMember` would otherwise keep finding it ahead of
    // the new one at the end. A field that `ServerField` does not know changes nothing.
    Remove(field);
    if (const ServerFieldData* names = ServerField::Find(field))
        Members.push_back({std::string(names->TableFieldName), std::move(text)});
}

void JsonRow::Remove(eServerField field) {
    if (const ServerFieldData* names = ServerField::Find(field))
        std::erase_if(Members, [&](const Member& member) { return member.Name == names->TableFieldName; });
}

namespace JSONExtensions {

std::string GetStringField(const JsonRow& row, eServerField field) {
    const std::string* text = row.FindText(field);
    return text ? *text : "";
}

int32_t GetIntField(const JsonRow& row, eServerField field, int32_t fallback) {
    return row.Read<int32_t>(field).value_or(fallback);
}

uint32_t GetUIntField(const JsonRow& row, eServerField field) {
    return row.Read<uint32_t>(field).value_or(0);
}

bool GetBoolField(const JsonRow& row, eServerField field) {
    return row.Read<bool>(field).value_or(false);
}

int64_t GetLongField(const JsonRow& row, eServerField field) {
    return row.Read<int64_t>(field).value_or(0);
}

DateTime GetDateTimeField(const JsonRow& row, eServerField field) {
    // A missing date comes back as the earliest one, so a caller that must tell the two apart
    // should use `Read`.
    return row.Read<DateTime>(field).value_or(DateTime::MinValue());
}

int32_t GetCountField(const JsonRow& row) {
    return GetNamedInt(row, "count", 0);
}

int32_t GetMaxField(const JsonRow& row, int32_t fallback) {
    return GetNamedInt(row, "max", fallback);
}

bool IsSuccess(const JsonRow& row) {
    // Any member counts, even one with an empty text. The empty row that `ParseArray` makes of an
    // element that is no object gives false.
    return !row.Members.empty();
}

}  // namespace JSONExtensions
}  // namespace vx
