/// Every scene object is on one of 32 layers, by which cameras and physics queries choose what they see.
#pragma once

#include <cstdint>
#include <string_view>

namespace vx {

namespace Layers {

inline constexpr int Count = 32;

/// "Default" is layer 0 and a number is itself. Any other name gets a layer of its own at its first use.
int Named(std::string_view name);

}  // namespace Layers

struct LayerMask {
    uint32_t Bits = ~0u;

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr LayerMask With(int layer) const { return {Bits | 1u << layer}; }
    constexpr LayerMask Without(int layer) const { return {Bits & ~(1u << layer)}; }
    constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace vx
