/// Turns a vehicle's parameter file into meshes, and into a use of the template that all vehicles of its kind share.
#pragma once

#include "tools/bake/cars/model/CarDesign.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {

struct Racer {
    CarDesign Design;
    std::string Engine;

    static Racer Load(const Path& file, const Decals& decals);
};

/// The race and the showroom model. `flames` are the colours of the nitro items.
void WriteRacer(Output& out, const std::string& bundle, const Path& file, const Decals& decals,
                const std::vector<Vec3>& flames);
void WriteTraffic(Output& out, const std::string& bundle, const Path& file, const Decals& decals);
void WriteWheel(Output& out, const std::string& bundle, const Path& file);

}  // namespace vx::bake
