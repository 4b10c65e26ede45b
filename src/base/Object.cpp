/*
 * Makes type names readable, for the error that an empty Ref throws among others.
 */
#include "base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace vx {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    constexpr std::string_view prefix = "vx::";
    // Erases the prefix wherever it stands, so template arguments lose it too:
    // "vx::Ref<vx::Color>" becomes "Ref<Color>".
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
    return name;
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("An empty reference was used: " + TypeName(type));
}

}  // namespace vx
