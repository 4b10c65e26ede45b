/*
 * Bakes car parameter files in memory and looks at what comes out. One wrong edit must fail with a
 * message that names the file and the field, a second bake must give equal entries, and a traffic
 * vehicle needs a simpler far body that fits the near one. Bake chooses the writer by the name of
 * the folder that holds the file and gathers the entries in a map, which the tests then compare or
 * load through the engine's Bundle. The content paths are relative, so the tests must run from the
 * folder that holds `content`.
 */
#include "tools/bake/cars/VehicleFiles.h"

#include "base/Text.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Mesh.h"
#include "tests/support/TestSupport.h"

namespace vx::bake {
namespace {

const Path Sources = "content/cars";

// Keeps entries by their name alone, so a second write of a name replaces the first, whatever
// archive it was meant for. Required entries and on-demand deliveries are ignored, so nothing here
// notices a loose reference.
struct Collected : Output {
    void Write(const std::string&, const std::string& entry, ByteView bytes) override {
        // Copies the bytes, as a view need not outlive the call.
        Entries[entry].assign(bytes.begin(), bytes.end());
    }
    void Require(const std::string&, const std::string&, const std::string&) override {}
    void DeliverOnDemand(const std::string&) override {}

    std::map<std::string, Bytes> Entries;
};

// The decals come from the content folder even when the file lies elsewhere, so an edited copy
// needs no decals beside it. A file in a folder of another name gives no entries.
Collected Bake(const Path& file) {
    Collected out;
    const Path kind = file.parent_path().filename();
    const Decals decals = LoadDecals(Sources / "decals");
    if (kind == "racers") WriteRacer(out, "cars", file, decals, {Vec3(1)});
    if (kind == "traffic") WriteTraffic(out, "cars", file, decals);
    if (kind == "wheels") WriteWheel(out, "cars", file);
    return out;
}

TEST(VehicleFiles, AWrongParameterFailsWithItsFileAndField) {
    struct Case {
        const char *File, *From, *To, *Complaint;
    };
    // Many edits touch only the start of a value. A 9 put before 2.6 makes 92.6, which is out of
    // range; dropping the minus sign makes RoofRear positive; `4.` before 5 makes 4.5, which is
    // not whole; and `1, ` makes a list of two numbers one of three.
    const Case cases[] = {
        {"racers/Car_001.json", R"("Wheelbase")", R"("WheelBase")", "Body.Wheelbase is missing"},
        {"racers/Car_001.json", R"("Wheelbase": )", R"("Wheelbase": 9)", "Body.Wheelbase must be a number from"},
        {"racers/Car_001.json", R"("RoofRear": -)", R"("RoofRear": )", "Cabin.RoofRear must be a number from"},
        {"racers/Car_001.json", R"("Hip")", R"("DuckTail": 0.1, "Hip")", "Body.DuckTail is not a known field"},
        {"racers/Car_001.json", R"("Wing": ")", R"("Wing": "No)", "Wing must be one of None, Roof"},
        {"racers/Car_001.json", R"("lamps-)", R"("lamp-)", "Decals[1] is not a known decal"},
        {"racers/Car_001.json", R"("tail-hook", )", "", "Decals must include tail lamps"},
        {"racers/Car_001.json", R"("Body": {)", R"("Body" {)", "line 4"},
        {"traffic/Bus.json", R"("Colors": ["#)", R"("Colors": ["#x)", "Colors[0] must be a colour"},
        {"traffic/Bus.json", R"("Glass")", R"("Gloss")", "Decals[0].Layers[0].Finish is not a known finish"},
        {"wheels/Wheel_01.json", R"("Spokes": )", R"("Spokes": 4.)", "Spokes must be a whole number"},
        {"wheels/Wheel_01.json", R"("To": [)", R"("To": [1, )", "Blades[0].To must be a list of 2 numbers"},
    };
    const test::TempDir folder;
    for (const auto& [name, from, to, complaint] : cases) {
        // The name keeps its subfolder, such as `racers`, because Bake reads the kind from it.
        const Path file = folder / name;
        Files::Write(file, text::Replace(Files::ReadText(Sources / name), from, to));
        EXPECT_THAT([&] { Bake(file); }, testing::ThrowsMessage<FileError>(testing::AllOf(
                                             testing::StartsWith(file.string()), testing::HasSubstr(complaint))));
    }
}

TEST(VehicleFiles, AreTheSameBytesEachTime) {
    const Collected first = Bake(Sources / "racers/Car_007.json");
    // Two empty bakes would be equal as well, so one entry is looked for first.
    EXPECT_TRUE(first.Entries.contains("cars/Car_007_UI.glb"));
    // Compares names and bytes together. EXPECT_TRUE keeps a failure from printing whole meshes.
    EXPECT_TRUE(first.Entries == Bake(Sources / "racers/Car_007.json").Entries);
}

TEST(VehicleFiles, GiveEveryTrafficVehicleAFarBodyOfTheSameSizeWithFewerTriangles) {
    for (const Path& file : ParameterFiles(Sources / "traffic")) {
        SCOPED_TRACE(file.string());
        const Collected baked = Bake(file);
        const std::string stem = "traffic/" + file.stem().string();
        std::map<std::string, std::string> files;
        for (const char* suffix : {"", "_Far"}) {
            const std::string entry = stem + suffix + ".glb";
            // Ends the test when a body is missing, since the lookup with `at` below would throw.
            ASSERT_TRUE(baked.Entries.contains(entry)) << entry;
            files.emplace(entry, std::string(AsText(baked.Entries.at(entry))));
        }
        const auto bundle = Bundle::FromMemory("test", files);
        const auto near = bundle->Find<vx::Mesh>(stem + ".glb");
        const auto far = bundle->Find<vx::Mesh>(stem + "_Far.glb");
        // A vehicle that drives is drawn often enough for the far body to have to be much plainer.
        const bool drives = baked.Entries.contains(stem + "_Brake.glb");
        // With 3000 indices in the near body, the far one may have 1500 if the vehicle drives,
        // which a brake entry shows, and up to 3000 if it does not. Multiplying before dividing
        // keeps this in whole numbers.
        EXPECT_LE(far->Indices().size(), near->Indices().size() * (drives ? 1 : 2) / 2);
        // It must not stick out where the near body does not, nor lose a part that makes the outline.
        const Vec3 margin(0.01f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(far->Bounds.Min, near->Bounds.Min - margin)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(far->Bounds.Max, near->Bounds.Max + margin)));
        // Holds on each axis: beside a near body 10 long, the far one must be longer than 8.5.
        EXPECT_TRUE(glm::all(glm::greaterThan(far->Bounds.Size(), near->Bounds.Size() * 0.85f)));
    }
}

}  // namespace
}  // namespace vx::bake
