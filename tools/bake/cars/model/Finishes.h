/// What vehicles are made of, in linear colour.
#pragma once

#include "tools/bake/mesh/Mesh.h"
#include "tools/bake/mesh/Parameters.h"

namespace vx::bake::finishes {

inline const Finish Paint{Vec3(1), 1, 0.55f, 0, 1};
inline const Finish Glass{{0.006f, 0.016f, 0.034f}, 0.7f, 0.55f};
inline const Finish Trim{{0.008f, 0.008f, 0.01f}, 0.12f};
inline const Finish GlossBlack{{0.006f, 0.006f, 0.008f}, 0.7f};
inline const Finish Void{Vec3(0.002f)};
inline const Finish Carbon{{0.02f, 0.02f, 0.024f}, 0.35f, 0.2f};
inline const Finish Grey{{0.06f, 0.06f, 0.07f}, 0.3f, 0.5f};
inline const Finish Chrome{{0.75f, 0.76f, 0.8f}, 0.8f, 0.8f, 0.06f};
inline const Finish Rubber{{0.022f, 0.022f, 0.025f}, 0.07f, 0.25f};
inline const Finish White{Vec3(0.85f), 0.7f, 0.15f, 0.04f};
inline const Finish Plate{{0.62f, 0.62f, 0.58f}, 0.1f, 0, 0.2f};
inline const Finish Leather{{0.2f, 0.07f, 0.03f}, 0.15f, 0.1f};
inline const Finish Lens{{0.2f, 0.26f, 0.34f}, 0.9f, 0.7f, 0.5f};
inline const Finish Headlamp{{0.8f, 0.9f, 1}, 0, 0, 5};
inline const Finish Amber{{1, 0.35f, 0.02f}, 0, 0, 1.6f};
inline const Finish DarkRed{{0.12f, 0.002f, 0.004f}, 0.7f, 0, 0.6f};
inline const Finish TailLamp{{1, 0.004f, 0.006f}, 0.1f, 0, 1.5f};
inline const Finish TailCore{{1, 0.2f, 0.1f}, 0, 0, 3};

/// The finish that the field "Finish" names, in the colour of the field "Color" if there is one.
Finish Read(const Parameters& owner);

}  // namespace vx::bake::finishes
