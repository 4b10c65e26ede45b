/// Carries the fields of a row object from or to its JSON row, by the type of each field.
#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "server/protocol/JsonRow.h"

namespace vx {

// Each setter leaves the field as it is unless the row has a text for it, and throws `FormatError` for a text that
// does not convert.
void SetLongField(int64_t& field, const JsonRow& row, eServerField id);
void SetIntField(int32_t& field, const JsonRow& row, eServerField id);
void SetUIntField(uint32_t& field, const JsonRow& row, eServerField id);
void SetFloatField(float& field, const JsonRow& row, eServerField id);
void SetBoolField(bool& field, const JsonRow& row, eServerField id);
void SetStringField(std::string& field, const JsonRow& row, eServerField id);
void SetDateTimeField(DateTime& field, const JsonRow& row, eServerField id);
void SetDateTimeField(std::optional<DateTime>& field, const JsonRow& row, eServerField id);

/// Any number is taken, whether the enumeration names it or not.
template <class Enum>
void SetTypeField(Enum& field, const JsonRow& row, eServerField id) {
    if (const auto number = row.Read<int32_t>(id)) field = static_cast<Enum>(*number);
}

/// The text is the record's JSON. Throws `JsonError`.
template <class Record>
void SetObjectField(Record& field, const JsonRow& row, eServerField id) {
    if (const std::string* json = row.FindText(id)) field = FromJson<Record>(*json);
}

/// Inflates a text whose characters are each one byte of a GZip stream. Throws `CompressionError`.
std::string UnzipFieldText(std::string_view characters);

template <class Record>
void SetZipField(Record& field, const JsonRow& row, eServerField id) {
    if (const std::string* zipped = row.FindText(id)) field = FromJson<Record>(UnzipFieldText(*zipped));
}

/// What `DescribeFields` is given: `field(Amount, Currency_Amount)` reads or writes that field.
class RowFields {
public:
    static RowFields Reading(const JsonRow& row) { return {&row, nullptr}; }
    static RowFields Writing(JsonRow& row) { return {nullptr, &row}; }

    bool IsReading() const { return source != nullptr; }

    void operator()(int64_t& field, eServerField id);
    void operator()(int32_t& field, eServerField id);
    void operator()(uint32_t& field, eServerField id);
    void operator()(bool& field, eServerField id);
    void operator()(std::string& field, eServerField id);
    /// An absent text is left out of the row.
    void operator()(std::optional<std::string>& field, eServerField id);
    void operator()(DateTime& field, eServerField id);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void operator()(Enum& field, eServerField id) {
        source ? SetTypeField(field, *source, id) : target->Set(id, std::to_string(ToInt(field)));
    }

private:
    RowFields(const JsonRow* from, JsonRow* to) : source(from), target(to) {}

    const JsonRow* source;
    JsonRow* target;
};

}  // namespace vx
