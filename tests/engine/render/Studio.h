/// A small screen, the project's own shaders, and ways to ask what a picture shows.
#pragma once

#include <cstring>

#include "engine/assets/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Template.h"
#include "tests/support/TestSupport.h"

namespace vx::test {

class Studio : public testing::Test {
protected:
    static constexpr int Side = 64;

    void SetUp() override {
        Screen::SetSize(Side, Side);
        Assets::SetResources(Bundle::FromFolder("content"));
        Provide({{"red.mat", "<Material shader='unlit' _Color='#F00'/>"},
                 {"green.mat", "<Material base='red' _Color='0 1 0'/>"},
                 {"spark.mat", "<Material shader='particle' keywords='TEXTURED'/>"}});
        camera = SceneObject::Create()->AddComponent<Camera>();
        camera->FieldOfView = 90;
        camera->Owner()->SetPosition({0, 0, -2});
    }

    static void Provide(std::map<std::string, std::string> files) {
        Assets::Add(Bundle::FromMemory("test", std::move(files)));
    }

    static Ref<SceneObject> Build(const std::string& objects) {
        return Instantiate(Template::Parse("<Object>" + objects + "</Object>"));
    }

    /// The colour, as RRGGBB, that shows at a place whose sides run from -1 to 1 and whose y is up.
    static std::string ColorAt(const Bitmap& picture, float x, float y) {
        const uint8_t* pixel = picture.At(FloorToInt((1 + x) / 2 * static_cast<float>(picture.Width)),
                                          FloorToInt((1 - y) / 2 * static_cast<float>(picture.Height)));
        return Color(Color32{pixel[0], pixel[1], pixel[2]}).ToHex();
    }
    static std::string Seen(float x = 0, float y = 0) { return ColorAt(Rendering::Screenshot(), x, y); }

    /// A PNG of one column.
    static std::string Png(std::vector<Color32> fromTop) {
        Bitmap bitmap(1, static_cast<int>(fromTop.size()));
        std::memcpy(bitmap.Pixels.data(), fromTop.data(), bitmap.Pixels.size());
        return std::string(AsText(bitmap.EncodePng()));
    }

    /// At z = 0 it sees from -2 to 2.
    Ref<Camera> camera;
};

}  // namespace vx::test
