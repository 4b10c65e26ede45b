/// One row of a player's table as it travels: a flat JSON object whose values are all strings.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/protocol/FieldText.h"
#include "server/protocol/ServerField.h"

namespace vx {

class JsonRow {
public:
    struct Member {
        std::string Name;
        std::string Text;  ///< Empty when the value was no JSON string.
    };

    /// The rows of a JSON array; an element that is no object is an empty row. Any other text has no rows.
    static std::vector<JsonRow> ParseArray(std::string_view json);
    /// None unless the text is one JSON object.
    static std::optional<JsonRow> ParseObject(std::string_view json);
    static std::string ToJsonArray(std::span<const JsonRow> rows);
    std::string ToJsonObject() const;

    /// Null when there is no such member.
    const std::string* FindMember(std::string_view name) const;
    /// The text under the field's long name, else under its alias. Null when both are missing or empty.
    const std::string* FindText(eServerField field) const;

    /// None when `FindText` finds nothing. Throws `FormatError`.
    template <class T>
    std::optional<T> Read(eServerField field) const {
        const std::string* text = FindText(field);
        if (!text) return std::nullopt;
        return ParseFieldText<T>(*text, ServerField::Find(field)->TableFieldName);
    }

    /// These go by the field's long name.
    void Set(eServerField field, std::string text);
    void Remove(eServerField field);

    std::vector<Member> Members;
};

/// Readers of one field with a fallback for a missing or empty one. A text of the wrong type throws `FormatError`.
namespace JSONExtensions {

std::string GetStringField(const JsonRow& row, eServerField field);
int32_t GetIntField(const JsonRow& row, eServerField field, int32_t fallback = 0);
uint32_t GetUIntField(const JsonRow& row, eServerField field);
bool GetBoolField(const JsonRow& row, eServerField field);
int64_t GetLongField(const JsonRow& row, eServerField field);
DateTime GetDateTimeField(const JsonRow& row, eServerField field);
/// The members "count" and "max", which aggregate queries give.
int32_t GetCountField(const JsonRow& row);
int32_t GetMaxField(const JsonRow& row, int32_t fallback = 0);
bool IsSuccess(const JsonRow& row);

}  // namespace JSONExtensions
}  // namespace vx
