/*
 * Numbers property and keyword names for the life of the process and stores shader values by those
 * numbers. Each set of values maps a property's number to a place in its compact list, and falls
 * back to its defaults for vectors. Stamps from one shared counter mark changes.
 */
#include "engine/render/ShaderValues.h"

#include <map>
#include <stdexcept>

namespace vx {
namespace {

using Numbering = std::map<std::string, size_t, std::less<>>;

size_t NumberOf(Numbering& numbering, std::string_view name) {
    auto known = numbering.find(name);
    // Numbers run from 0 in order of first use; the size is read before the new name goes in.
    return known != numbering.end() ? known->second : numbering.emplace(name, numbering.size()).first->second;
}

uint64_t lastStamp = 0;

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    [[clang::no_destroy]] static Numbering properties;
    index = NumberOf(properties, name);
}

Keywords KeywordNamed(std::string_view name) {
    [[clang::no_destroy]] static Numbering keywords;
    size_t index = NumberOf(keywords, name);
    // Each keyword is one bit, so their number is limited by the width of `Keywords`, across all
    // shaders together.
    if (index >= Keywords().size())
        throw std::length_error("there are too many shader keywords for " + std::string(name));
    return Keywords().set(index);
}

void ShaderValues::SetVectorArray(PropertyId id, std::span<const Vec4> array) {
    ShaderValue& value = Slot(id);
    // An equal array keeps its old stamp, so setting the same values again does not look like a
    // change.
    if (std::ranges::equal(value.Array, array)) return;
    value.Array.assign(array.begin(), array.end());
    value.Stamp = ++lastStamp;
}

void ShaderValues::SetMatrix(PropertyId id, const Mat4& value) {
    // A glm matrix is four columns in a row in memory, so it is stored as four vectors.
    SetVectorArray(id, {&value[0], 4});
}

Vec4 ShaderValues::GetVector(PropertyId id) const {
    const ShaderValue* value = FindOrDefault(id);
    return value ? value->Vector : Vec4();
}

Ref<Texture> ShaderValues::GetTexture(PropertyId id) const {
    // Unlike `GetVector`, this does not look at the defaults.
    const ShaderValue* value = Find(id);
    return value ? value->Texture : nullptr;
}

const ShaderValue* ShaderValues::FindOrDefault(PropertyId id) const {
    const ShaderValue* value = Find(id);
    return value || !defaults ? value : defaults->Find(id);
}

ShaderValue& ShaderValues::Slot(PropertyId id) {
    if (id.Index() >= slots.size()) slots.resize(id.Index() + 1);
    uint16_t& slot = slots[id.Index()];
    // Slots hold positions counted from 1, with 0 for a property not yet set. If property 5 is the
    // first, `slots` grows to 6 entries, its slot becomes 1 and it gets `values[0]`.
    if (slot == 0) {
        values.emplace_back();
        slot = static_cast<uint16_t>(values.size());
    }
    return values[slot - 1];
}

ShaderValues& ShaderGlobals() {
    [[clang::no_destroy]] static ShaderValues globals;
    return globals;
}

}  // namespace vx
