/*
 * Turns the content file of a racer, a traffic vehicle or a wheel into .glb meshes and .xml
 * templates that share a stem. A write function loads the design, builds it at several levels of
 * detail, gets the lights that go with it, and sends everything out through Entries. Places found
 * on the built vehicle, such as its wheels, exhausts and hit box, become attributes of the
 * template. Lamps, plate and exhausts are checked before anything is written, since later steps
 * use them unchecked.
 */
#include "tools/bake/cars/VehicleFiles.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "tools/bake/cars/Lights.h"
#include "tools/bake/cars/model/BlockVehicle.h"
#include "tools/bake/cars/model/CarBuilder.h"
#include "tools/bake/cars/model/Wheel.h"
#include "tools/bake/mesh/Element.h"
#include "tools/bake/mesh/Glb.h"

namespace vx::bake {
namespace {

// Multiplying a place on the right by this mirrors it to the left.
const Vec3 Left(-1, 1, 1);
/// A hit box is a little smaller than its vehicle, so that what looks like a miss is one.
const Vec3 HitForgiveness(0.1f, 0, 0.15f);
constexpr float NearMissMargin = 1;

/// The entries of one vehicle, whose paths all begin alike.
struct Entries {
    // Borrowed, so the entries must not outlive the output they write to.
    Output& Out;
    std::string Bundle;
    // The path without suffix or extension: cars/Car_011 with _Ingame becomes
    // cars/Car_011_Ingame.glb.
    std::string Stem;

    // Halos are written in this way too, because the finish holds their color and flashing.
    void Shaded(std::string_view suffix, const Mesh& mesh) const { Write(suffix, mesh, {.Finishes = true}); }
    // Shadows and beams get their look from color and shade, so they go without normals and uvs.
    void Flat(std::string_view suffix, const Mesh& mesh) const {
        Write(suffix, mesh, {.Normals = false, .Uvs = false});
    }
    void Write(std::string_view suffix, const Mesh& mesh, Channels channels) const {
        Out.Write(Bundle, fmt::format("{}{}.glb", Stem, suffix), ToGlb(mesh, channels));
    }

    // The shared template is told the stem and no file names, so the suffixes are an agreement
    // with it: a mesh that changes its suffix has to change there as well.
    Element Use(std::string sharedTemplate) const {
        return Element("Use").Set("template", std::move(sharedTemplate)).Set("meshes", Stem);
    }
    void Template(std::string_view suffix, const Element& root) const {
        Out.Write(Bundle, fmt::format("{}{}.xml", Stem, suffix), root.ToXml());
    }
};

/// It stands on the road, and leaves out the mirrors.
Bounds HitBox(const Vehicle& vehicle) {
    constexpr float UnderMirrors = 0.7f;
    Bounds box = vehicle.Mesh.Measure();
    // The width is measured anew from the corners below mirror height, on the right side only, and
    // then mirrored. If the widest of them is at 0.9, the box is 1.8 wide and the forgiveness
    // leaves 1.7. Height and length still come from the whole body.
    box.Max.x = 0;
    for (const Triangle& triangle : vehicle.Mesh.Triangles)
        for (const Vertex& corner : triangle.Corners)
            if (corner.Position.y < UnderMirrors) box.Max.x = std::max(box.Max.x, corner.Position.x);
    box.Min = {-box.Max.x, 0, box.Min.z};
    return Bounds::FromCenterSize(box.Center(), box.Size() - HitForgiveness);
}

/// Steered front wheels turn about their outer face, so they are drawn in by `tuck`.
Element WithWheelsAndPlate(Element use, const Vehicle& car, float tuck = 0) {
    // Relies on the front wheels coming first and the rear ones second. The plate is read without
    // a check, as Racer::Load refuses a design without one.
    const Vec3 front = car.Wheels[0].Position - Axis::Right * tuck;
    const Vec3 rear = car.Wheels[1].Position;
    // The plate is bowed with the tail, so flat letters must clear its middle.
    const Vec3 plate = *car.Plate - Vec3(0, 0, 0.022f);
    // Wheel meshes are shared by all cars and built at one radius, so a car scales them to its
    // own. The front wheel's radius decides for all four.
    return use.Set("wheelScale", car.Wheels[0].Radius / WheelDesign::Radius)
        .Set("frontLeft", front * Left)
        .Set("frontRight", front)
        .Set("rearLeft", rear * Left)
        .Set("rearRight", rear)
        .Set("plate", plate);
}

Element WithRaceParts(Element use, const Vehicle& car) {
    const Bounds hit = HitBox(car);
    // At road level under the rear wheel, a little inside its mount.
    const Vec3 tyre(car.Wheels[1].Position.x - 0.15f, 0, car.Wheels[1].Position.z);
    const Vec3 side(hit.Max.x, 0.45f, 0.4f);
    // The near box is wider by the margin on both sides: a hit box of 1.7 gives 3.7. Its height
    // and length are those of the hit box.
    use.Set("centre", hit.Center())
        .Set("hitSize", hit.Size())
        .Set("nearSize", hit.Size() + Vec3(2 * NearMissMargin, 0, 0))
        .Set("tyreLeft", tyre * Left)
        .Set("tyreRight", tyre)
        .Set("sideLeft", side * Left)
        .Set("sideRight", side);
    // Numbers run in pairs, a pipe and then its mirror image: the first exhaust gives pipe1 and
    // pipe2, the second pipe3 and pipe4.
    int pipes = 0;
    for (Vec3 pipe : car.Exhausts)
        for (Vec3 place : {pipe, pipe * Left}) use.Set(fmt::format("pipe{}", ++pipes), place);
    return use;
}

std::string Hex(Vec3 color) {
    return "#" + Color::FromVec4(Vec4(color, 1)).ToHex();
}

// Makes it certain that the first lamp exists for the functions in lights that ask for it. A
// barrier has no wheels and may do without headlamps, but it flashes at its tail lamps and so
// needs those.
void RequireLamps(const Vehicle& vehicle, const Parameters& parameters) {
    if (vehicle.TailLamps.empty()) parameters["Decals"].Fail("must include tail lamps that land on the body");
    if (vehicle.Headlamps.empty() && !vehicle.Wheels.empty())
        parameters["Decals"].Fail("must include headlamps that land on the body");
}

/// With its wheels, and the lamps of a beacon on its roof.
Vehicle BuildTraffic(const Parameters& parameters, const Decals& decals, Detail detail) {
    // The key `Slabs` chooses the block builder; other files are read as a car design. Unlike a
    // racer's, the wheels become part of the body's mesh.
    Vehicle vehicle = parameters.Has("Slabs") ? BuildBlockVehicle(parameters, detail)
                                              : BuildCar(CarDesign::Read(parameters, decals), detail);
    AddTrafficWheels(vehicle, detail);
    vehicle.Mesh.Append(lights::BeaconLamps(vehicle));
    return vehicle;
}

// The second color is three times the first, held between 0.5 and 0.8 in each channel: 0.1 becomes
// 0.5, 0.2 becomes 0.6 and 0.4 becomes 0.8.
Element ColorPairs(const Parameters& colors) {
    Element pairs("Colors");
    for (const Parameters& color : colors.Elements())
        pairs.Add(Element("Item")
                      .Set("MainColor", Hex(color.Color()))
                      .Set("CandyColor", Hex(clamp(3.f * color.Color(), 0.5f, 0.8f))));
    return pairs;
}

}  // namespace

Racer Racer::Load(const Path& file, const Decals& decals) {
    const Parameters parameters = Parameters::Load(file);
    // Read and dropped, so that RejectUnread accepts the key.
    parameters["About"].Text();
    Racer racer{CarDesign::Read(parameters, decals), parameters["Engine"].Text()};
    parameters.RejectUnread();

    // Whether a decal lands on the body shows only once the body is built, so a sample is built
    // just to be checked. Cards and vinyl icons load their car here too, and so meet the same
    // demands.
    const Vehicle sample = BuildCar(racer.Design, Detail::Race);
    RequireLamps(sample, parameters);
    if (!sample.Plate) parameters["Decals"].Fail("must include a number plate that lands on the body");
    if (sample.Exhausts.empty()) parameters["Exhaust"].Fail("must not be None, as the nitro comes out of it");
    return racer;
}

void WriteRacer(Output& out, const std::string& bundle, const Path& file, const Decals& decals,
                const std::vector<Vec3>& flames) {
    const Racer racer = Racer::Load(file, decals);
    const Vehicle race = BuildCar(racer.Design, Detail::Race);
    const Vehicle showroom = BuildCar(racer.Design, Detail::Showroom);
    // Farther off, where the curves of the race model are lost, it is drawn as plainly as the traffic, and farther
    // still as the traffic far off.
    const Vehicle far = BuildCar(racer.Design, Detail::Traffic);
    const Vehicle distant = BuildCar(racer.Design, Detail::Distant);
    // The engine's file is not made here. This states that the racer needs it, along with the file
    // and key that ask for it.
    out.Require("", fmt::format("engines/{}.bin", racer.Engine), file.string() + ": Engine");

    const Entries entries{out, bundle, "cars/" + file.stem().string()};
    entries.Shaded("_Ingame", race.Mesh);
    entries.Shaded("_UI", showroom.Mesh);
    entries.Shaded("_Far", far.Mesh);
    entries.Shaded("_Distant", distant.Mesh);
    // Lights are placed by the model they are seen with: the race model for the road, the showroom
    // model for the glints.
    entries.Shaded("_Brake", lights::Brake(race));
    entries.Shaded("_Halos", lights::Halos(race));
    entries.Shaded("_Glints", lights::Glints(showroom));
    entries.Flat("_Shadow", lights::Shadow(race));
    entries.Flat("_Beam", lights::Beam(race));

    std::vector<std::string> flameColors;
    std::ranges::transform(flames, std::back_inserter(flameColors), Hex);
    entries.Template("_Ingame", WithRaceParts(WithWheelsAndPlate(entries.Use("cars/RaceCar.xml"), race), race)
                                    .Set("engine", racer.Engine)
                                    .Set("flameColors", fmt::format("{}", fmt::join(flameColors, ", "))));
    // Only the showroom tucks its front wheels in; the race template keeps them at their mounts.
    entries.Template("_UI", WithWheelsAndPlate(entries.Use("cars/ShowroomCar.xml"), showroom, 0.025f));
}

void WriteTraffic(Output& out, const std::string& bundle, const Path& file, const Decals& decals) {
    const Parameters parameters = Parameters::Load(file);
    const Vehicle vehicle = BuildTraffic(parameters, decals, Detail::Traffic);
    RequireLamps(vehicle, parameters);
    // Lamps, beacons and the shadow are meshes of their own, and are drawn from the near model at any distance.
    const Vehicle distant = BuildTraffic(parameters, decals, Detail::Distant);

    const Entries entries{out, bundle, "traffic/" + file.stem().string()};
    const Bounds hit = HitBox(vehicle);
    Element use = entries.Use("cars/TrafficVehicle.xml").Set("centre", hit.Center()).Set("hitSize", hit.Size());
    // The colors are the last key to be read. RejectUnread has to stay below this line and below
    // both builds, or it would reject keys that are in use.
    use.Add(Element("TrafficCar").Add(ColorPairs(parameters["Colors"])));
    parameters.RejectUnread();

    entries.Shaded("", vehicle.Mesh);
    entries.Shaded("_Far", distant.Mesh);
    entries.Flat("_Shadow", lights::Shadow(vehicle));
    // The attribute and the mesh go together, so a template never claims to flash without beacons
    // to show.
    if (const Mesh beacons = lights::Beacons(vehicle); !beacons.Triangles.empty()) {
        use.Set("flashes", "true");
        entries.Shaded("_Beacons", beacons);
    }
    // Barriers skip all of this. The test also protects Blinkers, which needs a headlamp that only
    // vehicles with wheels are sure to have.
    if (!vehicle.Wheels.empty()) {
        use.Set("drives", "true");
        entries.Shaded("_Brake", lights::Brake(vehicle));
        entries.Shaded("_Halos", lights::Halos(vehicle));
        entries.Shaded("_BlinkLeft", lights::Blinkers(vehicle, -1));
        entries.Shaded("_BlinkRight", lights::Blinkers(vehicle, 1));
        entries.Flat("_Beam", lights::Beam(vehicle));
    }
    // Written last, when the attributes that depend on beacons and wheels have been set.
    entries.Template("", use);
}

// One design gives a race, a blurred and a showroom mesh under one stem. None is fitted to a car
// here, as the size comes from the car's wheelScale.
void WriteWheel(Output& out, const std::string& bundle, const Path& file) {
    const WheelDesign wheel = WheelDesign::Load(file);
    const Entries entries{out, bundle, "wheels/" + file.stem().string()};
    entries.Shaded("_Ingame", wheel.Build(Detail::Race));
    entries.Shaded("_Blur", wheel.BuildBlur());
    entries.Shaded("_UI", wheel.Build(Detail::Showroom));
    entries.Template("", entries.Use("cars/Wheel.xml"));
}

}  // namespace vx::bake
