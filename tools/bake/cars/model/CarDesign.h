/// The numbers and choices that make one car. Lengths are metres; z is 0 midway between the axles.
#pragma once

#include "tools/bake/cars/model/Decal.h"

namespace vx::bake {

struct BodyDesign {
    float Wheelbase, FrontOverhang, RearOverhang, HalfWidth, WheelRadius;
    /// Heights of the underside, and of the centre line at the nose, the windscreen, the rear axle and the tail.
    float Floor, Nose, Cowl, Deck, Tail;
    /// How far the sides are drawn in between the wheels, and how deep the doors are hollowed.
    float Waist, Scoop;
    /// How far the rear wings rise over the wheels, and how far their ends rise again as fins.
    float Hip, Fins;
    /// How far the corners are pulled back in plan.
    float FrontSweep, RearSweep;
    /// How far the top of the nose leans back.
    float Rake;
    float Ducktail;
};

enum class RoofStyle { Painted, Black, White, Canopy, Open };

struct CabinDesign {
    /// The z of the foot and the top of the windscreen, and of the top and the foot of the rear screen.
    float Front, RoofFront, RoofRear, Rear;
    float Height, RoofDrop, RoofHalfWidth;
    /// How far the cabin narrows towards its end.
    float Taper;
    /// The z at which the side glass ends, and how far its top corner lies ahead of that.
    float GlassEnd, GlassEndLean;
    std::vector<float> Pillars;
    int Doors;
    RoofStyle Roof;
};

enum class WingStyle { None, Roof, Low, Tall, Hoop, Racing };
enum class ExhaustStyle { None, Single, Oval, Twin, Centre };

enum class Fitting {
    Splitter,
    Diffuser,
    BlackArches,
    ChromeBumpers,
    BonnetScoop,
    RoofScoop,
    RoofRails,
    Louvres,
    Fin,
    RallyLamps,
    SpareWheel,
    LoadBed,
    TaxiSign,
    LightBar,
};

struct CarDesign {
    BodyDesign Body;
    CabinDesign Cabin;
    WingStyle Wing;
    ExhaustStyle Exhaust;
    std::vector<Fitting> Fittings;
    std::vector<Decal> Decals;

    static CarDesign Read(const Parameters& parameters, const bake::Decals& library);
    bool Has(Fitting fitting) const { return std::ranges::count(Fittings, fitting) > 0; }
};

}  // namespace vx::bake
