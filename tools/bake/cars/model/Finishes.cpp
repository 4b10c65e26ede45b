/*
 * Turns the finish that a parameter file names into one of the shared constants, recoloured on
 * request.
 */
#include "tools/bake/cars/model/Finishes.h"

#include <map>

namespace vx::bake::finishes {

Finish Read(const Parameters& owner) {
    // `Rubber` and `Leather` are left out, so a file that names either fails like a misspelt one.
    static const std::map<std::string, Finish> byName = {
        {"Paint", Paint}, {"Glass", Glass},     {"Trim", Trim},         {"GlossBlack", GlossBlack},
        {"Void", Void},   {"Carbon", Carbon},   {"Grey", Grey},         {"Chrome", Chrome},
        {"White", White}, {"Plate", Plate},     {"Lens", Lens},         {"Headlamp", Headlamp},
        {"Amber", Amber}, {"DarkRed", DarkRed}, {"TailLamp", TailLamp}, {"TailCore", TailCore}};
    const auto found = byName.find(owner["Finish"].Text());
    if (found == byName.end()) owner["Finish"].Fail("is not a known finish");
    Finish finish = found->second;
    // Only the local copy is recoloured, so the constant stays as it is for later calls.
    if (owner.Has("Color")) finish.Color = ToLinear(owner["Color"].Color());
    return finish;
}

}  // namespace vx::bake::finishes
