/*
 * Connects each layout entry to the attribute location of its index and switches off the rest of
 * the 16 locations, the number that every GL ES 3 context has at least.
 */
#include "engine/render/gpu/VertexLayout.h"

#include <GLES3/gl3.h>

namespace vx {

void SetVertexLayout(std::span<const VertexAttribute> layout, size_t stride) {
    constexpr GLuint locations = 16;
    constexpr GLuint normal = 1, color = 2;
    const Vertex plain;
    // Switched-off locations read these constants, which belong to the context and not to the
    // vertex array.
    glVertexAttrib3fv(normal, &plain.Normal.x);
    glVertexAttrib4fv(color, &plain.Color.r);
    for (GLuint location = 0; location < locations; ++location) {
        if (location >= layout.size() || layout[location].Components == 0) {
            glDisableVertexAttribArray(location);
            continue;
        }
        const VertexAttribute& attribute = layout[location];
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reads as 1.
        glVertexAttribPointer(location, attribute.Components, attribute.IsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.IsBytes, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

}  // namespace vx
