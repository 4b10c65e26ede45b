/*
 * Turns a binary glTF file into a `Model`. The file is parsed first, then the meshes are built,
 * and the nodes come last because they refer to the finished meshes by index. Indices and ranges
 * from the file are checked before use, and a bad one throws; `Model::Load` catches that and
 * reports it with the place that was being read. Geometry and node transforms are mirrored in x on
 * the way.
 */
#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <set>

#include "engine/assets/Bundle.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace vx {
namespace {

// Leads from glTF's right-handed axes to left-handed ones: (2, 3, 4) becomes (-2, 3, 4). The
// winding in `ReadTriangles` and the rotations in `Placed` have to change along with it.
const Vec3 mirror{-1, 1, 1};
// Bounds the recursion of `ReadNodes`, and so the stack that a file can use up. Roots are at depth
// 0.
constexpr int deepestNode = 64;

// Throws on a negative index too, which is how tinygltf marks a missing one. The result points
// into the list and lives no longer than it.
template <class T>
const T& Pick(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::runtime_error(fmt::format("there is no {} {}", what, index));
    return list[static_cast<size_t>(index)];
}

/// An accessor whose every element is known to lie inside its buffer.
class Column {
public:
    Column(const tinygltf::Model& gltf, int index) : accessor(Pick(gltf.accessors, index, "accessor")) {
        const auto& view = Pick(gltf.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = Pick(gltf.buffers, view.buffer, "buffer").data;
        components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        // The lookups give -1 for an unknown type. More than four components would overrun the
        // `Vec4` in `Vector`.
        if (components < 1 || components > 4 || componentSize < 1 || accessor.sparse.isSparse)
            throw std::runtime_error(fmt::format("accessor {} is of a kind that is not supported", index));

        auto size = static_cast<size_t>(components * componentSize);
        // A stride of 0 means tightly packed: three floats are then 12 bytes apart.
        stride = view.byteStride != 0 ? view.byteStride : size;
        // Subtracts instead of adding offset and length, as a sum of huge values could wrap round
        // and seem to fit.
        auto fits = [](size_t offset, size_t length, size_t room) { return offset <= room && length <= room - offset; };
        // The count is limited before it is multiplied, so the product cannot overflow, and 0 is
        // refused because `Count() - 1` would wrap. The last element needs only its own size: 3
        // elements of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes.
        if (!fits(view.byteOffset, view.byteLength, buffer.size()) || Count() == 0 ||
            Count() > view.byteLength / stride + 1 ||
            !fits(accessor.byteOffset, (Count() - 1) * stride + size, view.byteLength))
            throw std::runtime_error(fmt::format("accessor {} reaches outside its buffer", index));
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    size_t Count() const { return accessor.count; }

    uint32_t Index(size_t element) const {
        uint32_t index = 0;
        // Copying into a zeroed integer widens short indices on a little-endian machine: the bytes
        // 2C 01 give 300. It also needs no alignment, which the file does not promise.
        std::memcpy(&index, first + element * stride, std::min(sizeof index, static_cast<size_t>(componentSize)));
        return index;
    }

    /// Missing components are those of (0, 0, 0, 1).
    Vec4 Vector(size_t element) const {
        Vec4 vector(0, 0, 0, 1);
        for (int i = 0; i < components; ++i) vector[i] = Number(first + element * stride + i * componentSize);
        return vector;
    }

private:
    template <class T>
    float As(const unsigned char* bytes) const {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        // Normalised integers are shares of their type's largest value: the byte 51 gives 51 / 255
        // = 0.2. Others keep their value.
        bool isShare = accessor.normalized && std::is_integral_v<T>;
        return static_cast<float>(value) / (isShare ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
    }

    float Number(const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return As<float>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return As<uint8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return As<int8_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return As<uint16_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return As<int16_t>(bytes);
            default: throw std::runtime_error("a vertex attribute is of a type that is not supported");
        }
    }

    // Refers into the parsed file, as `first` does, so that must outlive the column and stay
    // unchanged.
    const tinygltf::Accessor& accessor;
    const unsigned char* first = nullptr;
    size_t stride = 0;
    int components = 0;
    int componentSize = 0;
};

// Good for one `Read`, since the model and the set of seen nodes fill up as it goes.
class GltfReader {
public:
    explicit GltfReader(const AssetFile& file) : file(file) {}

    Ref<Model> Read() {
        Parse();
        for (size_t i = 0; i < gltf.meshes.size(); ++i) {
            place = fmt::format("mesh {} '{}': ", i, gltf.meshes[i].name);
            model->Meshes.push_back(ReadMesh(gltf.meshes[i]));
        }
        place = "nodes: ";
        // The default scene is -1 when the file names none, and the first is taken then. A file
        // without scenes still yields its meshes, with no nodes.
        if (!gltf.scenes.empty())
            model->Nodes = ReadNodes(Pick(gltf.scenes, std::max(gltf.defaultScene, 0), "scene").nodes, 0);
        return model;
    }

    /// What was being read last.
    const std::string& Place() const { return place; }

private:
    void Parse() {
        tinygltf::TinyGLTF parser;
        // Pictures are left undecoded, as only the names of materials are used. Returning true
        // lets the parser go on.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        parser.SetFsCallbacks({});  // A model names no other files.
        std::string bytes = file.Read(), error, warning;
        if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, AsBytes(bytes).data(),
                                         static_cast<unsigned>(bytes.size())))
            throw std::runtime_error("not a binary glTF file: " + error);
    }

    Ref<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<MeshPart> parts;
        std::vector<Ref<Material>> materials;
        // All primitives share one vertex list and one index list, and each becomes a part. If the
        // first has 4 vertices and 6 indices, the second's part starts at index 6 and its corner 2
        // becomes 6. Materials run parallel to the parts, so a null one is added too.
        for (const tinygltf::Primitive& primitive : source.primitives) {
            auto firstVertex = static_cast<uint32_t>(vertices.size());
            std::vector<Vertex> added = ReadVertices(primitive);
            std::vector<uint32_t> corners = ReadTriangles(primitive, added.size());
            parts.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(corners.size())});
            for (uint32_t corner : corners) indices.push_back(firstVertex + corner);
            vertices.insert(vertices.end(), added.begin(), added.end());
            materials.push_back(MaterialOf(primitive));
        }
        Ref<Mesh> mesh = Mesh::Create(vertices, std::move(indices), std::move(parts));
        mesh->Name = source.name;
        mesh->Materials = std::move(materials);
        return mesh;
    }

    std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
        if (!primitive.attributes.contains("POSITION")) throw std::runtime_error("a primitive has no POSITION");
        // POSITION sets the number of vertices, which every other attribute must match.
        std::vector<Vertex> vertices(Column(gltf, primitive.attributes.at("POSITION")).Count());
        auto read = [&](const char* name, auto store) {
            auto found = primitive.attributes.find(name);
            // A missing attribute leaves the vertex's default values.
            if (found == primitive.attributes.end()) return;
            Column column(gltf, found->second);
            if (column.Count() != vertices.size())
                throw std::runtime_error(fmt::format("{} has the wrong length", name));
            for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], column.Vector(i));
        };
        read("POSITION", [](Vertex& vertex, Vec4 v) { vertex.Position = Vec3(v) * mirror; });
        read("NORMAL", [](Vertex& vertex, Vec4 v) { vertex.Normal = Vec3(v) * mirror; });
        read("COLOR_0", [](Vertex& vertex, Vec4 v) { vertex.Color = Color::FromVec4(v); });
        read("TEXCOORD_0", [](Vertex& vertex, Vec4 v) { vertex.Uv = v; });
        read("TEXCOORD_1", [](Vertex& vertex, Vec4 v) { vertex.Uv1 = v; });
        read("TEXCOORD_2", [](Vertex& vertex, Vec4 v) { vertex.Uv2 = v; });
        return vertices;
    }

    std::vector<uint32_t> ReadTriangles(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        // Without indices, the vertices are taken in order, three to a triangle.
        std::vector<uint32_t> corners(vertexCount);
        std::iota(corners.begin(), corners.end(), 0u);
        if (primitive.indices >= 0) {
            Column column(gltf, primitive.indices);
            corners.resize(column.Count());
            for (size_t i = 0; i < corners.size(); ++i) corners[i] = column.Index(i);
        }
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0)
            throw std::runtime_error("a primitive is not a list of triangles");
        // `max` needs a list that is not empty, which holds because `Column` refuses a count of 0.
        if (std::ranges::max(corners) >= vertexCount) throw std::runtime_error("an index points past the vertices");
        // Mirroring turns each triangle's winding round, and this turns it back: (0, 1, 2) becomes
        // (0, 2, 1).
        for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
        return corners;
    }

    // Finds the material asset by the name in the file and reads nothing else of the glTF
    // material. Null when the primitive has none or no asset is found.
    Ref<Material> MaterialOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return nullptr;
        auto found = file.Locate(Pick(gltf.materials, primitive.material, "material").name, Material::Extension);
        return found ? found->As<Material>() : nullptr;
    }

    std::vector<Model::Node> ReadNodes(const std::vector<int>& indices, int depth) {
        std::vector<Model::Node> nodes;
        for (int index : indices) {
            const tinygltf::Node& source = Pick(gltf.nodes, index, "node");
            // The set spans the whole tree, so it stops loops as well as nodes with two parents.
            if (!seenNodes.insert(index).second || depth > deepestNode)
                throw std::runtime_error(fmt::format("node {} is in the tree twice, or too deep", index));
            // The reference stays valid during the recursion, which fills a list of its own.
            Model::Node& node = nodes.emplace_back(Placed(source));
            if (source.mesh >= 0) node.Mesh = Pick(model->Meshes, source.mesh, "mesh");
            node.Children = ReadNodes(source.children, depth + 1);
        }
        return nodes;
    }

    static Model::Node Placed(const tinygltf::Node& source) {
        Model::Node node{source.name};
        if (source.translation.size() == 3) node.Position = glm::make_vec3(source.translation.data());
        if (source.scale.size() == 3) node.Scale = glm::make_vec3(source.scale.data());
        // glTF stores x, y, z, w, while the constructor takes w first.
        if (const auto& q = source.rotation; q.size() == 4) node.Rotation = glm::dquat(q[3], q[0], q[1], q[2]);
        if (source.matrix.size() == 16) {
            Mat4 matrix = glm::make_mat4(source.matrix.data());
            glm::mat3 axes(matrix);
            node.Position = matrix[3];
            // A rotation cannot hold a mirroring, which shows as a negative determinant, so x
            // takes the sign: axes of length 2, 3 and 4 then give (-2, 3, 4).
            node.Scale = {glm::length(axes[0]) * Sign(glm::determinant(axes)), glm::length(axes[1]),
                          glm::length(axes[2])};
            node.Rotation = LookRotation(axes[2], axes[1]);
        }
        node.Position *= mirror;
        // Seen in the mirror, turns about x stay and those about y and z reverse: (0.7, 0, 0.7,
        // 0), w first, becomes (0.7, 0, -0.7, 0). Scale is the same on both sides.
        node.Rotation = {node.Rotation.w, node.Rotation.x, -node.Rotation.y, -node.Rotation.z};
        return node;
    }

    const AssetFile& file;
    tinygltf::Model gltf;
    Ref<Model> model = MakeRef<Model>();
    std::set<int> seenNodes;
    // Empty until the first mesh, so an error in parsing carries no prefix.
    std::string place;
};

}  // namespace

Ref<Model> Model::Load(const AssetFile& file) {
    // Lives outside the `try` so that the handler can still ask for its place.
    GltfReader reader(file);
    try {
        return reader.Read();
    } catch (const std::exception& error) {
        file.Fail(reader.Place() + error.what());
    }
}

}  // namespace vx
