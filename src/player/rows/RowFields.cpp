/*
 * Moves values between the fields of a row object and the texts of a JSON row. The field's type
 * picks the call operator, which reads through a setter when there is a source and otherwise
 * writes text to the target. One `DescribeFields` therefore serves both directions. A column
 * missing on reading leaves the default or earlier value in place.
 */
#include "player/rows/RowFields.h"

#include "base/Text.h"
#include "core/plain/CompressionUtils.h"

namespace vx {
namespace {

template <class T>
void SetField(T& field, const JsonRow& row, eServerField id) {
    // A text that does not convert throws before the assignment, so the field keeps its old value
    // then too.
    field = row.Read<T>(id).value_or(field);
}

}  // namespace

void SetLongField(int64_t& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetIntField(int32_t& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetUIntField(uint32_t& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetFloatField(float& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetBoolField(bool& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetStringField(std::string& field, const JsonRow& row, eServerField id) {
    if (const std::string* text = row.FindText(id)) field = *text;
}

void SetDateTimeField(DateTime& field, const JsonRow& row, eServerField id) {
    SetField(field, row, id);
}

void SetDateTimeField(std::optional<DateTime>& field, const JsonRow& row, eServerField id) {
    if (const auto date = row.Read<DateTime>(id)) field = date;
}

std::string UnzipFieldText(std::string_view characters) {
    Bytes bytes;
    // Bytes from 0x80 up take two bytes in UTF-8, so the text can't be inflated as it stands. The
    // second byte of a GZip stream, 0x8B, arrives as C2 8B and becomes one byte again here.
    for (const char32_t character : text::ToCodePoints(characters)) bytes.push_back(static_cast<uint8_t>(character));
    return CompressionUtils::Unzip(bytes);
}

void RowFields::operator()(int64_t& field, eServerField id) {
    // Exactly one of `source` and `target` is set, so the other branch needs no null check.
    source ? SetLongField(field, *source, id) : target->Set(id, std::to_string(field));
}

void RowFields::operator()(int32_t& field, eServerField id) {
    source ? SetIntField(field, *source, id) : target->Set(id, std::to_string(field));
}

void RowFields::operator()(uint32_t& field, eServerField id) {
    source ? SetUIntField(field, *source, id) : target->Set(id, std::to_string(field));
}

void RowFields::operator()(bool& field, eServerField id) {
    source ? SetBoolField(field, *source, id) : target->Set(id, field ? "true" : "false");
}

void RowFields::operator()(std::string& field, eServerField id) {
    source ? SetStringField(field, *source, id) : target->Set(id, field);
}

void RowFields::operator()(std::optional<std::string>& field, eServerField id) {
    if (source) {
        // An absent text does not clear the field: an object read a second time may still hold the
        // first text.
        if (const std::string* text = source->FindText(id)) field = *text;
    } else if (field) {
        target->Set(id, *field);
    }
}

void RowFields::operator()(DateTime& field, eServerField id) {
    source ? SetDateTimeField(field, *source, id) : target->Set(id, field.ToString());
}

}  // namespace vx
