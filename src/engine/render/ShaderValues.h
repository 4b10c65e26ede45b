/// Named values and keywords for shaders. A uniform takes its material's value, else the global one, else the default
/// that its shader declares. A keyword is on when the material or the globals say so.
#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Object.h"

namespace vx {

class Texture;

/// The name of a uniform. Making one is a look-up, so keep those that are used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    size_t Index() const { return index; }

private:
    size_t index;
};

using Keywords = std::bitset<64>;

/// The set of just this keyword.
Keywords KeywordNamed(std::string_view name);

struct ShaderValue {
    /// Numbers of every kind; a single one is in x.
    Vec4 Vector;
    /// An array, or the columns of a matrix.
    std::vector<Vec4> Array;
    Ref<vx::Texture> Texture;
    /// Tells one setting of an array from another.
    uint64_t Stamp = 0;
};

class ShaderValues {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVec4()); }
    void SetVector(PropertyId id, Vec4 value) { Slot(id).Vector = value; }
    void SetVectorArray(PropertyId id, std::span<const Vec4> values);
    void SetMatrix(PropertyId id, const Mat4& value);
    /// With none, the shader's default is used.
    void SetTexture(PropertyId id, Ref<Texture> value) { Slot(id).Texture = std::move(value); }
    void SetKeyword(std::string_view name, bool on) { SetKeyword(KeywordNamed(name), on); }
    /// The same for a keyword looked up once, for what is set every frame.
    void SetKeyword(Keywords keyword, bool on) { keywords = on ? keywords | keyword : keywords & ~keyword; }

    /// These give zero, or none, for what is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const { return Color::FromVec4(GetVector(id)); }
    Vec4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    bool HasKeyword(std::string_view name) const { return (keywords & KeywordNamed(name)).any(); }

    /// Null for what is not set here.
    const ShaderValue* Find(PropertyId id) const {
        return id.Index() < slots.size() && slots[id.Index()] != 0 ? &values[slots[id.Index()] - 1] : nullptr;
    }
    const Keywords& EnabledKeywords() const { return keywords; }

protected:
    /// What the getters fall back on.
    const ShaderValues* defaults = nullptr;

private:
    ShaderValue& Slot(PropertyId id);
    const ShaderValue* FindOrDefault(PropertyId id) const;

    /// By property, one more than the index of its value.
    std::vector<uint16_t> slots;
    std::vector<ShaderValue> values;
    Keywords keywords;
};

/// The values that all shaders share. They outlast scenes.
ShaderValues& ShaderGlobals();

}  // namespace vx
