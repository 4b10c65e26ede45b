/// Writes a mesh as a binary glTF file. The same mesh always gives the same bytes.
#pragma once

#include "base/Bytes.h"
#include "tools/bake/mesh/Mesh.h"

namespace vx::bake {

/// The attributes that are written besides positions and colours (finish times tint, and shade as alpha).
struct Channels {
    bool Normals = true;
    bool Uvs = true;
    /// Gloss and metal as the second texture coordinates, glow and paint as the third. Brings the first ones too.
    bool Finishes = false;
};

/// Throws if the mesh is empty.
Bytes ToGlb(const Mesh& mesh, Channels channels = {});

}  // namespace vx::bake
