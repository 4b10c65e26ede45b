/// Any template is either refused with a FileError, or can be instantiated and destroyed again.

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Assets::SetResources(Bundle::FromMemory(
        "resources", {{"Box.xml", "<Object class='BoxCollider' Size='$size'><Param name='size'/><Slot/></Object>"}}));
    try {
        Instantiate(Template::Parse(std::string(AsText({data, size}))));
    } catch (const FileError&) {
    }
    Scenes::Clear();
    return 0;
}
