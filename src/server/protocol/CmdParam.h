/// The arguments of a command, written as a braced list: `{ArenaType::Arena3, name, true}`.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Object.h"

namespace vx {

/// One argument, in the text that it travels as.
struct CmdParam {
    CmdParam(std::string text) : Text(std::move(text)) {}
    CmdParam(std::string_view text) : Text(text) {}
    CmdParam(const char* text) : Text(text ? text : "") {}
    CmdParam(DateTime date) : CmdParam(date.Ticks()) {}
    CmdParam(std::same_as<bool> auto flag) : Text(flag ? "1" : "0") {}

    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    CmdParam(Number number) : Text(std::to_string(number)) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    CmdParam(Enum value) : CmdParam(ToInt(value)) {}

    template <class Record>
        requires boost::describe::has_describe_members<Record>::value
    CmdParam(const Record& record) : Text(ToJson(record)) {}

    template <class Record>
    CmdParam(const Ref<Record>& record) : CmdParam(*record) {}

    /// An absent value travels as "" and keeps its position.
    template <class T>
    CmdParam(const std::optional<T>& value) : Text(value ? CmdParam(*value).Text : "") {}

    std::string Text;
};

using CmdParams = std::vector<CmdParam>;

}  // namespace vx
