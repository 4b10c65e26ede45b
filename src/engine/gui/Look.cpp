/*
 * Blends two appearances for a transition, and lays patches over an appearance. A patch writes
 * only the settings that it holds, so applying several in a row lets later ones override earlier
 * ones.
 */
#include "engine/gui/Look.h"

namespace vx {
namespace {

/// A colour that appears or vanishes keeps its hue on the way.
Color Mix(Color from, Color to, float t) {
    // From alpha 0 to opaque red, halfway is red at alpha 0.5.
    return Lerp(from.a > 0 ? from : to.WithAlpha(0), to.a > 0 ? to : from.WithAlpha(0), t);
}

template <class T>
void Take(T& value, const std::optional<T>& patch) {
    if (patch) value = *patch;
}

}  // namespace

Appearance Appearance::Between(const Appearance& from, const Appearance& to, float t) {
    const PlateStyle& a = from.Plate;
    const PlateStyle& b = to.Plate;
    // A plain end colour shows no direction, so the starting gradient keeps its own while it fades
    // instead of turning at once.
    const bool evenEnd = b.Fill.From == b.Fill.To;
    // What is not mixed below, such as the radius, skew, pulse and blocking, takes its final value
    // from the start.
    Appearance mixed = to;
    mixed.Plate.Fill = {Mix(a.Fill.From, b.Fill.From, t), Mix(a.Fill.To, b.Fill.To, t),
                        evenEnd ? a.Fill.Horizontal : b.Fill.Horizontal};
    mixed.Plate.Border = {Lerp(a.Border.Width, b.Border.Width, t), Mix(a.Border.Tint, b.Border.Tint, t)};
    mixed.Plate.Glow = {Mix(a.Glow.Tint, b.Glow.Tint, t), Lerp(a.Glow.Blur, b.Glow.Blur, t),
                        Lerp(a.Glow.Drop, b.Glow.Drop, t)};
    if (from.Ink && to.Ink) mixed.Ink = Mix(*from.Ink, *to.Ink, t);
    mixed.Scale = Lerp(from.Scale, to.Scale, t);
    mixed.Drop = Lerp(from.Drop, to.Drop, t);
    mixed.Brightness = Lerp(from.Brightness, to.Brightness, t);
    return mixed;
}

void AppearancePatch::ApplyTo(Appearance& appearance) const {
    Take(appearance.Plate.Fill, Fill);
    Take(appearance.Plate.Border, Border);
    Take(appearance.Plate.Glow, Glow);
    Take(appearance.Plate.Radius, Radius);
    Take(appearance.Plate.Skew, Skew);
    Take(appearance.Scale, Scale);
    Take(appearance.Drop, Drop);
    Take(appearance.Brightness, Brightness);
    Take(appearance.Pulse, Pulse);
    Take(appearance.Seconds, Seconds);
    Take(appearance.Blocks, Blocks);
    // Ink is optional in the appearance too, so Take does not fit; an unset patch must not erase
    // it.
    if (Ink) appearance.Ink = Ink;
}

}  // namespace vx
