/*
 * Assembles a tiny binary glTF file in memory and checks how it becomes scene nodes, a mesh and
 * materials, and what it looks like on screen. The error cases reuse the same description with one
 * piece of its JSON replaced, so the byte layout that Glb writes and the offsets in the
 * description must agree.
 */
#include "base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/Studio.h"

namespace vx {
namespace {

using Models = test::Studio;

/// A triangle that faces -z, twice: as the two primitives of the mesh of a child node.
const std::string description = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
    "nodes":[{"name":"Arm","translation":[-1,0,0],"children":[1]},{"name":"Hook","mesh":0,"rotation":[0,0,0.7071068,0.7071068]}],
    "materials":[{"name":"red"},{"name":"green"}],
    "meshes":[{"name":"Fin","primitives":[{"attributes":{"POSITION":0,"COLOR_0":1},"material":1},
                                          {"attributes":{"POSITION":0},"indices":2,"material":0}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":0,"byteOffset":36,"componentType":5121,"normalized":true,"count":3,"type":"VEC4"},
                 {"bufferView":0,"byteOffset":48,"componentType":5121,"count":3,"type":"SCALAR"}],
    "bufferViews":[{"buffer":0,"byteLength":52}],"buffers":[{"byteLength":52}]})";

// Packs a header, the JSON and 52 bytes of data: positions from 0, colours from 36, three indices
// from 48 and one byte of padding.
std::string Glb(std::string json) {
    const std::array<float, 9> positions{0, 0, 0, 0, 1, 0, 1, 0, 0};
    std::string data(reinterpret_cast<const char*>(positions.data()), sizeof positions);
    data += std::string(12, '\x33') + std::string("\0\1\2\0", 4);
    // Chunks have to end on a multiple of four bytes, and JSON is padded with spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Takes the low four bytes of the number, which relies on a little-endian machine.
    auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string chunks = word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST_F(Models, BecomeLeftHandedNodesThatATemplateCanAddTo) {
    Provide({{"crane.glb", Glb(description)}});
    auto scene = Build("<Model file='crane.glb'><Set node='Hook' layer='3' MaxDistance='9'/></Model>");
    auto hook = scene->Find("Model/Arm/Hook")->GetComponent<MeshRenderer>();
    EXPECT_EQ(hook->Mesh, Assets::Load<Mesh>("crane.glb#Fin"));
    EXPECT_EQ(hook->MaxDistance, 9);
    // A normalized byte of 0x33 is 0.2 and comes back as 33 in all four channels.
    EXPECT_EQ(hook->Mesh->Vertices()[0].Color.ToHex(true), "33333333");
    EXPECT_EQ(hook->Materials[0]->Name, "green");
    // Mirroring x puts the arm at x = 1 and makes the quarter turn clockwise, so the corners are
    // (1, 0), (2, 0) and (1, 1). The world point (1.2, 0.2) is inside them and (0.8, 0.2) is not.
    EXPECT_EQ(Seen(0.6f, 0.1f), "FF0000");
    EXPECT_EQ(Seen(0.4f, 0.1f), "000000");
}

TEST_F(Models, BrokenOnesNameTheFileAndThePlace) {
    auto changed = [](const char* from, const char* to) { return Glb(text::Replace(description, from, to)); };
    // Five positions need 60 of the 52 bytes. Indices read from byte 47 start with a colour byte,
    // 0x33 or 51, though there are three vertices. The last case makes node 0 a child of its own
    // child.
    for (auto [bytes, message] : {
             std::pair<std::string, const char*>{Glb(description).substr(0, 90), "not a binary glTF file"},
             {changed(R"(5126,"count":3)", R"(5126,"count":5)"), "mesh 0 'Fin': accessor 0 reaches outside"},
             {changed(R"("byteOffset":48)", R"("byteOffset":47)"), "mesh 0 'Fin': an index points past"},
             {changed(R"("COLOR_0":1)", R"("COLOR_0":7)"), "mesh 0 'Fin': there is no accessor 7"},
             {changed(R"("mesh":0)", R"("children":[0])"), "nodes: node 0 is in the tree twice"},
         })
        EXPECT_THAT([&] { Bundle::FromMemory("b", {{"bad.glb", bytes}})->Find<Mesh>("bad"); },
                    testing::ThrowsMessage<FileError>(testing::StartsWith(std::string("bad.glb: ") + message)));
}

}  // namespace
}  // namespace vx
