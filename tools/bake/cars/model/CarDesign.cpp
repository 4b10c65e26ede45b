/*
 * Reads a car's parameters into a CarDesign and gives a permitted range for every number. The body
 * is read first, because the cabin's ranges are derived from it, and the cabin's own values limit
 * one another in turn. Names of styles, fittings and decals are turned into enum values or looked
 * up in the decal library.
 */
#include "tools/bake/cars/model/CarDesign.h"

namespace vx::bake {
namespace {

// Fins and Ducktail may be left out and are then 0; the other values are read without a default.
BodyDesign ReadBody(const Parameters& body) {
    return {.Wheelbase = body["Wheelbase"].Number(1.9f, 3.4f),
            .FrontOverhang = body["FrontOverhang"].Number(0.55f, 1.4f),
            .RearOverhang = body["RearOverhang"].Number(0.5f, 1.5f),
            .HalfWidth = body["HalfWidth"].Number(0.75f, 1.1f),
            .WheelRadius = body["WheelRadius"].Number(0.26f, 0.44f),
            .Floor = body["Floor"].Number(0.08f, 0.35f),
            .Nose = body["Nose"].Number(0.4f, 1.2f),
            .Cowl = body["Cowl"].Number(0.65f, 1.3f),
            .Deck = body["Deck"].Number(0.7f, 1.3f),
            .Tail = body["Tail"].Number(0.65f, 1.3f),
            .Waist = body["Waist"].Number(0, 0.16f),
            .Scoop = body["Scoop"].Number(0, 0.14f),
            .Hip = body["Hip"].Number(0, 0.25f),
            .Fins = body.NumberOr("Fins", 0, 0, 0.3f),
            .FrontSweep = body["FrontSweep"].Number(0, 0.55f),
            .RearSweep = body["RearSweep"].Number(0, 0.4f),
            .Rake = body["Rake"].Number(-0.12f, 0.2f),
            .Ducktail = body.NumberOr("Ducktail", 0, 0, 0.14f)};
}

// Reads from front to back, as each z sets the upper limit of the next: Front at 0.8 allows
// RoofFront up to 0.7. CabinShape::Top divides by these spans, so LeastSpan also keeps its
// divisors from reaching zero.
CabinDesign ReadCabin(const Parameters& cabin, const BodyDesign& body) {
    constexpr float LeastSpan = 0.1f;
    // The car's rear end, measured from midway between the axles: a wheelbase of 2.6 and an
    // overhang of 0.9 give -2.2.
    const float tailEnd = -body.Wheelbase / 2 - body.RearOverhang;
    CabinDesign design{};
    design.Front = cabin["Front"].Number(0, body.Wheelbase / 2 + 0.3f);
    design.RoofFront = cabin["RoofFront"].Number(tailEnd, design.Front - LeastSpan);
    design.RoofRear = cabin["RoofRear"].Number(tailEnd, design.RoofFront - LeastSpan);
    design.Rear = cabin["Rear"].Number(tailEnd, design.RoofRear - LeastSpan);
    // The lower limit keeps the roof above the cowl, which CabinShape::Point needs for its
    // divisor.
    design.Height = cabin["Height"].Number(body.Cowl + LeastSpan, 2);
    design.RoofDrop = cabin["RoofDrop"].Number(0, 0.2f);
    design.RoofHalfWidth = cabin["RoofHalfWidth"].Number(0.25f, body.HalfWidth);
    design.Taper = cabin["Taper"].Number(0, 0.5f);
    design.GlassEnd = cabin["GlassEnd"].Number(design.Rear, design.Front);
    design.GlassEndLean = cabin["GlassEndLean"].Number(-0.8f, 0.8f);
    for (const Parameters& pillar : cabin.ElementsOf("Pillars"))
        design.Pillars.push_back(pillar.Number(design.GlassEnd, design.Front));
    // The shut lines tell just two cases apart, so 3 is drawn like 4.
    design.Doors = cabin["Doors"].Integer(2, 4);
    // The names follow the order of RoofStyle. A new style has to go into the same place in both,
    // and the same holds for the other choices here.
    design.Roof = cabin["Roof"].Choice<RoofStyle>({"Painted", "Black", "White", "Canopy", "Open"});
    return design;
}

}  // namespace

CarDesign CarDesign::Read(const Parameters& parameters, const bake::Decals& library) {
    CarDesign design{};
    design.Body = ReadBody(parameters["Body"]);
    design.Cabin = ReadCabin(parameters["Cabin"], design.Body);
    design.Wing = parameters["Wing"].Choice<WingStyle>({"None", "Roof", "Low", "Tall", "Hoop", "Racing"});
    design.Exhaust = parameters["Exhaust"].Choice<ExhaustStyle>({"None", "Single", "Oval", "Twin", "Centre"});
    for (const Parameters& fitting : parameters["Fittings"].Elements())
        design.Fittings.push_back(fitting.Choice<Fitting>(
            {"Splitter", "Diffuser", "BlackArches", "ChromeBumpers", "BonnetScoop", "RoofScoop", "RoofRails", "Louvres",
             "Fin", "RallyLamps", "SpareWheel", "LoadBed", "TaxiSign", "LightBar"}));
    // Copies the decals in the order listed, which is the order BuildCar stamps them in. The
    // library need not outlive the design.
    for (const Parameters& name : parameters["Decals"].Elements()) {
        const auto found = library.find(name.Text());
        // Fail must not return, as found is dereferenced next.
        if (found == library.end()) name.Fail("is not a known decal");
        design.Decals.push_back(found->second);
    }
    return design;
}

}  // namespace vx::bake
