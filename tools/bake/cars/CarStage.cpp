/// The stage for everything in content/cars: racers, traffic, wheels, vinyls, their pictures, and the showroom.

#include <fmt/format.h>

#include "data/DataBase.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "tools/bake/art/Svg.h"
#include "tools/bake/cars/Pictures.h"
#include "tools/bake/cars/Studio.h"
#include "tools/bake/cars/VehicleFiles.h"
#include "tools/bake/mesh/Glb.h"
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

/// What comes with the installation, as opposed to being delivered on demand.
const std::string InstallBundle = "bundle";

// A limit on the number of a VehicleType, not a count of files.
constexpr int CarsWithOwnBundle = 20;

// A racer's file name is its key to both the enum and the balance tables, so renaming the file
// changes which car it is.
VehicleType TypeOf(const Path& file) {
    const std::optional<VehicleType> type = EnumFromName<VehicleType>(file.stem().string());
    if (!type) throw FileError(file, "is not named after a VehicleType");
    return *type;
}

// Type 7 goes into car_007, while type 21 is past the limit and goes into the installation's
// bundle.
std::string BundleOf(VehicleType type) {
    return ToInt(type) <= CarsWithOwnBundle ? fmt::format("car_{:03}", ToInt(type)) : InstallBundle;
}

// At a scale of 1 a unit of the SVG is a pixel, until the longer side reaches 1024: 2048 by 1024
// is drawn at half size. The vinyl's texture, its icon and the car's card all come through here,
// so they agree.
Bitmap DrawVinyl(const Path& file) {
    constexpr int LongestSide = 1024;
    return RenderSvg(Files::ReadText(file), file, 1, LongestSide);
}

/// The car with the paint, the vinyl and the wheels that the balance gives it.
void WriteCard(Output& out, const Path& content, const Path& file) {
    // This has to come before the lookup below, which is not handed a database and so relies on
    // one being loaded.
    DataBase::InitInstanceFromFolder(content);
    const VehicleData* car = VehicleData::GetData(TypeOf(file));
    if (!car) throw FileError(file, "has no record in balance/vehicles.json");
    // Leads from an asset named in the balance back to the source it is baked from:
    // wheels/Wheel_05 with any extension becomes cars/wheels/Wheel_05.json in the content folder.
    const auto sourceOf = [&](const AssetData& asset, const char* extension) {
        return content / "cars" / Path(asset.Path).replace_extension(extension);
    };
    const Vec3 paint(Color(car->GetColor(car->DefaultColorId)->Color).ToVec4());
    const WheelDesign wheel = WheelDesign::Load(sourceOf(car->GetWheel(car->DefaultWheelId)->WheelPrefab, ".json"));
    // Stays empty if the default vinyl has no record or no texture name. It is declared out here
    // because Card takes a pointer, so the picture must live until the card is drawn.
    std::optional<Picture> vinyl;
    if (const VehicleVinylData* item = car->GetVinyl(car->DefaultVinylId); item && !item->VinylTexture.Name.empty())
        vinyl = Picture::From(DrawVinyl(sourceOf(item->VinylTexture, ".svg")));

    const CarDesign design = Racer::Load(file, LoadDecals(content / "cars/decals")).Design;
    const Picture card = pictures::Card(design, wheel, paint, vinyl ? &*vinyl : nullptr);
    out.Write(Resources, fmt::format("cars/{}_Card.png", file.stem().string()), card.ToPng());
}

// Both the racers' templates and the nitro icons take their colors from here, in the order of the
// file. The check for unread keys must follow the last read, or it would reject keys that are
// still to be used.
std::vector<Vec3> LoadFlames(const Path& file) {
    const Parameters parameters = Parameters::Load(file);
    std::vector<Vec3> colors;
    for (const Parameters& color : parameters["Flames"].Elements()) colors.push_back(color.Color());
    parameters.RejectUnread();
    return colors;
}

// Plans two entries for a racer. The models need the decals and the flames, while the card also
// depends on the wheels, the vinyls and the balance, so those inputs are listed for the card
// alone. A writer that starts to read another content file needs it in its list.
void PlanRacers(Plan& plan) {
    const Path decals = plan.Content("cars/decals");
    const Path nitro = plan.Content("cars/nitro.json");
    const Path wheels = plan.Content("cars/wheels");
    const Path vinyls = plan.Content("cars/vinyls");
    const Path vehicles = plan.Content("balance/vehicles.json");
    const Path items = plan.Content("balance/vehicleitems.json");
    for (const Path& file : plan.List("cars/racers", ".json")) {
        const std::string name = file.stem();
        // The paths are captured by value, so the writer does not lean on variables of this loop.
        plan.Add(name, {file, decals, nitro}, [=](Output& out) {
            WriteRacer(out, BundleOf(TypeOf(file)), file, LoadDecals(decals), LoadFlames(nitro));
        });
        plan.Add(name + " card", {file, decals, wheels, vinyls, vehicles, items},
                 [file, content = plan.Content("")](Output& out) { WriteCard(out, content, file); });
    }
}

void PlanTraffic(Plan& plan) {
    const Path decals = plan.Content("cars/decals");
    for (const Path& file : plan.List("cars/traffic", ".json"))
        plan.Add(file.stem(), {file, decals},
                 [=](Output& out) { WriteTraffic(out, InstallBundle, file, LoadDecals(decals)); });
}

// Wheels and vinyls share this folder, so a wheel and a vinyl must not have the same stem, or
// their icons would claim one path.
std::string IconOf(const Path& file) {
    return fmt::format("items/{}.png", file.stem().string());
}

void PlanWheels(Plan& plan) {
    for (const Path& file : plan.List("cars/wheels", ".json")) {
        plan.Add(file.stem(), {file}, [=](Output& out) {
            WriteWheel(out, "wheels", file);
            out.Write(Resources, IconOf(file), pictures::WheelIcon(WheelDesign::Load(file)).ToPng());
        });
    }
}

void PlanVinyls(Plan& plan) {
    const Path decals = plan.Content("cars/decals");
    // All vinyl icons show this one car on this one wheel, so they differ by the vinyl alone. Both
    // files are inputs of each icon.
    const Path model = plan.Content("cars/racers/Car_011.json");
    const Path wheel = plan.Content("cars/wheels/Wheel_05.json");
    for (const Path& file : plan.List("cars/vinyls", ".svg")) {
        plan.Add(file.stem(), {file, decals, model, wheel}, [=](Output& out) {
            // Drawn once for two uses: encoded as the texture that is delivered, and laid on the
            // car for its icon.
            const Bitmap vinyl = DrawVinyl(file);
            out.Write("vinyls", fmt::format("vinyls/{}.png", file.stem().string()), vinyl.EncodePng());
            const CarDesign car = Racer::Load(model, LoadDecals(decals)).Design;
            out.Write(Resources, IconOf(file),
                      pictures::VinylIcon(car, WheelDesign::Load(wheel), Picture::From(vinyl)).ToPng());
        });
    }
}

// Icons are numbered from 1 by position, so the first flame is items/Nitro_01.png. Reordering the
// flames in the file moves their icons to other numbers.
void WriteIcons(Output& out, const Path& nitro) {
    int id = 0;
    for (Vec3 color : LoadFlames(nitro))
        out.Write(Resources, fmt::format("items/Nitro_{:02}.png", ++id), pictures::FlameIcon(color).ToPng());
    out.Write(Resources, "items/Paint.png", pictures::PaintIcon().ToPng());
}

/// The wall faces inwards, so that a camera outside it looks through its near side. Its u runs once round the room.
void WriteShowroom(Output& out) {
    constexpr float Radius = 14;
    Mesh wall;
    const std::vector<float> bearings = Spaced(0, 1, 64);
    // A bearing is a share of a full turn, so 0.25 is 90 degrees, and it serves as u unchanged.
    // The normal points back to the middle of the room.
    const auto vertex = [&](float bearing, float height) {
        const Vec3 outwards = Euler(0, 360 * bearing, 0) * Axis::Forward;
        return Vertex{.Position = outwards * Radius + Axis::Up * height, .Normal = -outwards, .Uv = {bearing, 0}};
    };
    // Neighbours are paired without wrapping round, so the ring closes because the last bearing is
    // 1, the same place as 0. That keeps u rising across the seam instead of falling back to 0.
    // The corner order sets which way the quad faces. The wall starts 3.5 below the floor, which
    // lies at height 0.
    for (size_t i = 0; i + 1 < bearings.size(); ++i)
        wall.AddFan({vertex(bearings[i], -3.5f), vertex(bearings[i + 1], -3.5f), vertex(bearings[i + 1], 14),
                     vertex(bearings[i], 14)},
                    {});
    out.Write(Resources, "showroom/Wall.glb", ToGlb(wall));
    out.Write(Resources, "showroom/Floor.glb", ToGlb(Card(Vec3(0), Axis::Forward * 30.f, Axis::Right * 30.f, {})));
    out.Write(Resources, "showroom/Cube.png", StudioCubeMap().ToPng());
}

void PlanCars(Plan& plan) {
    PlanRacers(plan);
    PlanTraffic(plan);
    PlanWheels(plan);
    PlanVinyls(plan);
    const Path nitro = plan.Content("cars/nitro.json");
    plan.Add("icons", {nitro}, [=](Output& out) { WriteIcons(out, nitro); });
    // The showroom has no content files as inputs, since its shapes and light are all computed in
    // code.
    plan.Add("showroom", {}, WriteShowroom);
}

// Constructing this object is what makes the stage known; nothing here calls PlanCars directly.
// Svg.cpp is listed by itself because the vinyls are drawn through it.
const RegisterStage stage({.Name = "cars",
                           .Code = {"tools/bake/cars", "tools/bake/mesh", "tools/bake/art/Svg.cpp"},
                           .MakePlan = PlanCars});

}  // namespace
}  // namespace vx::bake
