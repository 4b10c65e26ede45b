/// Any .glb file is either refused with a FileError, or gives meshes whose every triangle can be read.

#include "engine/assets/Bundle.h"
#include "engine/render/Model.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Assets::SetResources(Bundle::FromMemory("resources", {{"model.glb", std::string(AsText({data, size}))}}));
    try {
        for (const Ref<Mesh>& mesh : Assets::Load<Model>("model")->Meshes)
            for (size_t part = 0; part < mesh->Parts().size(); ++part)
                Mesh::Combine(std::array{std::vector{Mesh::Piece{mesh, part}}});
    } catch (const FileError&) {
    }
    return 0;
}
