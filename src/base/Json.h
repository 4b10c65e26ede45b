/// Reads and writes JSON, and maps it to records by their Boost.Describe'd public fields.
///
/// Booleans, numbers, texts, enumerations, dates, vectors, arrays, optionals and described records map by themselves.
/// Any other type, or a record with a form of its own, gives the pair
/// `void ReadJson(const JsonView&, T&)` and `void WriteJson(JsonWriter&, const T&)` in its namespace or as friends.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace vx {

/// Names the source and the place: `arenas.json: [2].Rewards[0].Amount: expected a whole number`.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What reading a record does with a member that the record has no field for. Files that people write are `Strict`,
/// which finds their typing mistakes; what peers send is `Lenient`.
enum class JsonMode { Lenient, Strict };

class JsonDocument;

/// One value inside a `JsonDocument`, valid while that lives. The `As` calls throw `JsonError` for another type.
class JsonView {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInt(int64_t min = std::numeric_limits<int64_t>::min(),
                  int64_t max = std::numeric_limits<int64_t>::max()) const;
    uint64_t AsUnsigned() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// A number, or one of the table's names.
    int32_t AsEnum(const EnumTable& table) const;
    std::vector<JsonView> Items() const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, JsonView>> Members() const;

    /// None when this is no object or has no such member.
    std::optional<JsonView> Find(std::string_view name) const;
    /// Throws when the member is missing.
    JsonView operator[](std::string_view name) const;

    template <class T>
    T As() const;
    /// Throws a `JsonError` that says where this value stands.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Throws unless this is an object and, in a strict document, all its members are among the names.
    void CheckMembers(std::span<const std::string_view> names) const;

private:
    friend class JsonDocument;
    struct Source;
    JsonView(const Source* owner, const nlohmann::ordered_json* value) : source(owner), node(value) {}

    const Source* source;
    const nlohmann::ordered_json* node;
};

/// A parsed text. Strict documents may hold comments.
class JsonDocument {
public:
    /// Throws `JsonError` for anything but well-formed JSON of a sane depth.
    explicit JsonDocument(std::string_view text, std::string sourceName = "JSON", JsonMode mode = JsonMode::Lenient);

    JsonView Root() const&;
    JsonView Root() const&& = delete;

private:
    std::shared_ptr<const JsonView::Source> source;
};

/// Writes compact JSON in the order of the calls.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Int(int64_t value) { Raw(std::to_string(value)); }
    /// The shortest text that reads back the same; 0 for a value that is not finite.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    /// A value that is JSON already.
    void Raw(std::string_view json);

    template <class T>
    void Value(const T& value);
    template <class T>
    void Member(std::string_view name, const T& value) {
        Key(name);
        Value(value);
    }

    const std::string& Text() const { return text; }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool needsComma = false;
};

namespace detail {

template <class T>
using JsonFields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

}  // namespace detail

template <class T>
void ReadJsonValue(const JsonView& json, T& value);

/// Reads a record field by field; a missing or null member leaves its field as it is. For use in a `ReadJson`.
template <class T>
void ReadJsonFields(const JsonView& json, T& record) {
    []<template <class...> class List, class... Field>(const JsonView& object, [[maybe_unused]] T& into,
                                                       List<Field...>) {
        static constexpr std::array<std::string_view, sizeof...(Field)> names{Field::name...};
        object.CheckMembers(names);
        (
            [&] {
                if (const auto member = object.Find(Field::name); member && !member->IsNull())
                    ReadJsonValue(*member, into.*Field::pointer);
            }(),
            ...);
    }(json, record, detail::JsonFields<T>{});
}

/// Writes a record's fields in the order of their description, a base's first; an empty optional is left out.
template <class T>
void WriteJsonFields(JsonWriter& out, const T& record) {
    out.BeginObject();
    boost::mp11::mp_for_each<detail::JsonFields<T>>([&](auto field) {
        const auto& value = record.*field.pointer;
        if constexpr (detail::IsOptional<std::remove_cvref_t<decltype(value)>>)
            if (!value) return;
        out.Member(field.name, value);
    });
    out.EndObject();
}

template <class T>
void ReadJsonValue(const JsonView& json, T& value) {
    if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == sizeof(uint64_t)) {
        value = json.AsUnsigned();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.AsInt(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(json.AsEnum(EnumTableOf(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.As<std::underlying_type_t<T>>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (detail::IsOptional<T>) {
        value.reset();
        if (!json.IsNull()) value = json.As<typename T::value_type>();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        ReadJsonFields(json, value);
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const JsonView& item : json.Items()) value.push_back(item.As<typename T::value_type>());
    } else {
        const auto items = json.Items();
        if (items.size() != value.size()) json.Fail("expected " + std::to_string(value.size()) + " values");
        for (size_t i = 0; i < items.size(); ++i) ReadJsonValue(items[i], value[i]);
    }
}

template <class T>
T JsonView::As() const {
    T value{};
    ReadJsonValue(*this, value);
    return value;
}

template <class T>
void JsonWriter::Value(const T& value) {
    if constexpr (requires { WriteJson(*this, value); }) {
        WriteJson(*this, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        Raw(std::to_string(value));
    } else if constexpr (std::is_enum_v<T>) {
        Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        Double(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        String(value);
    } else if constexpr (detail::IsOptional<T>) {
        value ? Value(*value) : Raw("null");
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        WriteJsonFields(*this, value);
    } else {
        BeginArray();
        for (const auto& item : value) Value<typename T::value_type>(item);
        EndArray();
    }
}

/// A date travels as its text.
void ReadJson(const JsonView& json, DateTime& date);
void WriteJson(JsonWriter& out, const DateTime& date);

template <class T>
T FromJson(std::string_view text, std::string sourceName = "JSON", JsonMode mode = JsonMode::Lenient) {
    const JsonDocument document(text, std::move(sourceName), mode);
    return document.Root().As<T>();
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    out.Value(value);
    return out.Text();
}

}  // namespace vx
