/// Reads the records of one balance file by their described fields. On top of plain JSON it knows the short forms of
/// Notation.h, dictionaries written as objects, and the values that a file defines once under "Shared".
#pragma once

#include "base/Json.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/plain/SerializableDictionary.h"
#include "data/load/Notation.h"
#include "data/shared/IntList.h"

namespace vx {

class RecordReader {
public:
    /// A file is a list of records, or an object of that list, "Datas", and "Shared".
    template <class T>
    static std::vector<T> ReadFile(const std::string& path, std::string_view contents) {
        const JsonDocument document(contents, path, JsonMode::Strict);
        const JsonView root = document.Root();
        if (root.IsObject()) root.CheckMembers(std::array<std::string_view, 2>{"Shared", "Datas"});
        std::vector<T> records;
        RecordReader(root.Find("Shared")).Read(root.IsObject() ? root["Datas"] : root, records);
        return records;
    }

private:
    /// A record starts as a copy of the value of this member, and its other members then override fields.
    static constexpr std::string_view BaseMember = "Base";
    static constexpr int MaxSharedDepth = 16;

    explicit RecordReader(std::optional<JsonView> sharedValues) : shared(sharedValues) {}

    /// "=name" stands for the shared value of that name.
    template <class T>
    void Read(const JsonView& json, T& value) {
        if (!json.IsString() || !json.AsString().starts_with('=')) return ReadValue(json, value);
        const auto meant = shared ? shared->Find(std::string_view(json.AsString()).substr(1)) : std::nullopt;
        if (!meant) json.Fail(fmt::format("there is no shared value \"{}\"", json.AsString()));
        if (++sharedDepth > MaxSharedDepth) json.Fail("the shared values refer to each other in a circle");
        Read(*meant, value);
        --sharedDepth;
    }

    template <class T>
    void ReadValue(const JsonView& json, T& value) {
        if constexpr (requires { ReadShortForm(json, value); })
            if (json.IsString()) return ReadShortForm(json, value);
        if constexpr (boost::describe::has_describe_members<T>::value)
            ReadFields(json, value);
        else
            ReadJsonValue(json, value);
    }

    template <class T>
    void ReadFields(const JsonView& json, T& record) {
        if (const auto base = json.Find(BaseMember)) Read(*base, record);
        for (const auto& member : json.Members()) {
            bool known = member.first == BaseMember;
            boost::mp11::mp_for_each<detail::JsonFields<T>>([&](auto field) {
                if (member.first != field.name) return;
                Read(member.second, record.*field.pointer);
                known = true;
            });
            if (!known) member.second.Fail("there is no such field");
        }
    }

    template <class T>
    void ReadValue(const JsonView& json, std::vector<T>& list) {
        list.clear();
        for (const JsonView& item : json.Items()) Read(item, list.emplace_back());
    }

    template <class T>
    void ReadValue(const JsonView& json, std::optional<T>& value) {
        Read(json, value.emplace());
    }

    template <class Key, class Value>
    void ReadValue(const JsonView& json, SerializableDictionary<Key, Value>& dictionary) {
        dictionary.Clear();
        for (const auto& [name, item] : json.Members()) {
            std::optional<Key> key;
            if constexpr (NamedEnum<Key>)
                key = EnumFromName<Key>(name);
            else
                key = text::Parse<Key>(name);
            if (!key) item.Fail("this is no key of this dictionary");
            Read(item, dictionary[*key]);
        }
    }

    void ReadValue(const JsonView& json, IntList& list) { Read(json, list.Items); }

    void ReadValue(const JsonView& json, Vec3& vector) {
        const auto [x, y, z] = json.As<std::array<float, 3>>();
        vector = {x, y, z};
    }

    std::optional<JsonView> shared;
    int sharedDepth = 0;
};

}  // namespace vx
