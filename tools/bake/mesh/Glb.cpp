/*
 * Writes a mesh as a binary glTF file with one buffer, one mesh and one node. Weld turns triangle
 * corners into rows, merges the equal ones and lists the triangles as indices; AddPrimitive then
 * splits the rows into one array per attribute and appends these to the buffer, indices last. The
 * channels decide which optional fields are filled; the others stay zero, so they keep no vertices
 * apart.
 */
#include "tools/bake/mesh/Glb.h"

#include <tiny_gltf.h>
#include <cstring>
#include <map>
#include <sstream>

namespace vx::bake {
namespace {

/// A vertex as it is written.
struct Row {
    // Floats throughout, 16 of them in 64 bytes with no padding: Weld copies a row into an array
    // of floats of the same size.
    Vec3 Position;
    Vec3 Normal;
    Vec4 Color;
    Vec2 Uv;
    Vec2 Surface;
    Vec2 Light;
};

/// glTF is right-handed and our space is not, so x changes sign and triangles their winding.
const Vec3 ToRightHanded(-1, 1, 1);

Row RowOf(const Vertex& vertex, const Finish& finish, Channels channels) {
    Row row{.Position = vertex.Position * ToRightHanded,
            .Color = clamp(Vec4(finish.Color * vertex.Tint, vertex.Shade), 0.f, 1.f)};
    // A normal of no length cannot be normalized: the division would give NaN, which also has no
    // place in the ordering of Weld's map.
    if (channels.Normals)
        row.Normal = length(vertex.Normal) > 1e-6f ? normalize(vertex.Normal) * ToRightHanded : Axis::Up;
    if (channels.Uvs) row.Uv = vertex.Uv;
    if (channels.Finishes) {
        row.Surface = {finish.Gloss, finish.Metal};
        row.Light = {finish.Glow, finish.Paint};
    }
    return row;
}

struct IndexedMesh {
    std::vector<Row> Rows;
    std::vector<uint32_t> Indices;
};

/// Shares the vertices that differ by no more than rounding.
IndexedMesh Weld(const Mesh& mesh, Channels channels) {
    constexpr float Precision = 1e-4f;
    using Key = std::array<float, sizeof(Row) / sizeof(float)>;
    IndexedMesh welded;
    std::map<Key, uint32_t> known;
    for (const Triangle& triangle : mesh.Triangles) {
        std::array<uint32_t, 3> corners{};
        for (size_t i = 0; i < corners.size(); ++i) {
            const Row row = RowOf(triangle.Corners[i], triangle.Finish, channels);
            Key key;
            std::memcpy(key.data(), &row, sizeof key);
            // Rows are compared on a grid of 0.0001: 0.50001 and 0.50003 both become 5000 and
            // match. The row that is kept has the unrounded values of the first such corner.
            for (float& value : key) value = std::round(value / Precision);
            const auto [place, added] = known.emplace(key, welded.Rows.size());
            if (added) welded.Rows.push_back(row);
            corners[i] = place->second;
        }
        const auto [a, b, c] = corners;
        // A triangle with two corners welded into one has no area and is dropped. Swapping the
        // last two corners, 0 1 2 to 0 2 1, makes up for the mirrored x.
        if (a != b && b != c && c != a) welded.Indices.insert(welded.Indices.end(), {a, c, b});
    }
    return welded;
}

template <class Value>
int AddAccessor(tinygltf::Model& model, const std::vector<Value>& values, int type, int componentType, int target) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(Value);
    view.target = target;
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    // One view and one accessor are added per call and nowhere else, so both lists stay in step
    // and the returned view index is the accessor's too.
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = values.size();
    return accessor.bufferView;
}

template <glm::length_t Size>
int AddAttribute(tinygltf::Model& model, const std::vector<Row>& rows, glm::vec<Size, float> Row::* field) {
    // glTF's type constants for vectors equal their number of components here, so Size can be
    // passed as the type.
    static_assert(TINYGLTF_TYPE_VEC2 == 2 && TINYGLTF_TYPE_VEC4 == 4);
    std::vector<glm::vec<Size, float>> values;
    for (const Row& row : rows) values.push_back(row.*field);
    return AddAccessor(model, values, Size, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
}

int AddColors(tinygltf::Model& model, const std::vector<Row>& rows) {
    std::vector<glm::u16vec4> colors;
    for (const Row& row : rows) colors.emplace_back(round(row.Color * static_cast<float>(UINT16_MAX)));
    const int index = AddAccessor(model, colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                  TINYGLTF_TARGET_ARRAY_BUFFER);
    // Tells the reader to map 0 to 65535 back to 0 to 1; 0.5 is stored as 32768.
    model.accessors.back().normalized = true;
    return index;
}

/// Last in the buffer, as short ones may leave it unaligned.
int AddIndices(tinygltf::Model& model, const IndexedMesh& mesh) {
    const auto add = [&](const auto& indices, int componentType) {
        return AddAccessor(model, indices, TINYGLTF_TYPE_SCALAR, componentType, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    };
    // 16 bits serve up to 65534 rows, whose last index is 65533; glTF bars 65535 as a 16-bit
    // index, since it can mean a primitive restart.
    if (mesh.Rows.size() >= UINT16_MAX) return add(mesh.Indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return add(std::vector<uint16_t>(mesh.Indices.begin(), mesh.Indices.end()), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& model, const IndexedMesh& mesh, Channels channels) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAttribute(model, mesh.Rows, &Row::Position);
    // glTF demands the bounds of POSITION. back() is its accessor only until the next attribute is
    // added.
    Bounds bounds;
    for (const Row& row : mesh.Rows) bounds.Encapsulate(row.Position);
    model.accessors.back().minValues = {bounds.Min.x, bounds.Min.y, bounds.Min.z};
    model.accessors.back().maxValues = {bounds.Max.x, bounds.Max.y, bounds.Max.z};

    primitive.attributes["COLOR_0"] = AddColors(model, mesh.Rows);
    if (channels.Normals) primitive.attributes["NORMAL"] = AddAttribute(model, mesh.Rows, &Row::Normal);
    // Written for finishes alone too, then as zeros, as glTF numbers the texture coordinate sets
    // from 0 without gaps.
    if (channels.Uvs || channels.Finishes)
        primitive.attributes["TEXCOORD_0"] = AddAttribute(model, mesh.Rows, &Row::Uv);
    if (channels.Finishes) {
        primitive.attributes["TEXCOORD_1"] = AddAttribute(model, mesh.Rows, &Row::Surface);
        primitive.attributes["TEXCOORD_2"] = AddAttribute(model, mesh.Rows, &Row::Light);
    }
    primitive.indices = AddIndices(model, mesh);
    return primitive;
}

}  // namespace

Bytes ToGlb(const Mesh& mesh, Channels channels) {
    const IndexedMesh welded = Weld(mesh, channels);
    // Also met when every triangle collapsed in Weld.
    if (welded.Indices.empty()) throw std::runtime_error("a generated mesh has no triangles");

    tinygltf::Model model;
    model.asset.generator = "vexmoor-bake";
    // AddAccessor appends to buffers[0], so the buffer must exist before AddPrimitive runs.
    model.buffers.emplace_back();
    model.meshes.emplace_back().primitives.push_back(AddPrimitive(model, welded, channels));
    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
    model.defaultScene = 0;

    std::ostringstream file;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, file, false, true))
        throw std::runtime_error("a generated mesh could not be written");
    return ToBytes(file.view());
}

}  // namespace vx::bake
