/*
 * Makes up the answers of two web services: a country record as JSON and a profile picture as PNG.
 * The picture is drawn pixel by pixel from a hash of the identifier, so the same identifier gets
 * the same picture without anything being stored.
 */
#include "backend/web/SimulatedWeb.h"

#include "base/Bitmap.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Settings.h"
#include "data/social/CountryInfo.h"

namespace vx::backend {
namespace {

constexpr int PictureSize = 120;

/// A soft, bright colour from a turn of the colour wheel.
Vec3 Hue(float turn) {
    // The channels are cosines a third of a turn apart, each between 0.22 and 0.98. Whole turns
    // cancel out, so a turn above 1 needs no wrapping.
    return 0.6f + 0.38f * glm::cos(glm::two_pi<float>() * (turn + Vec3(0, 1, 2) / 3.0f));
}

/// How much of a pixel a rounded box covers; everything is in pixels.
float Coverage(Vec2 point, Vec2 centre, Vec2 halfSize, float radius) {
    const Vec2 outside = glm::max(glm::abs(point - centre) - halfSize + radius, Vec2(0));
    // The edge is blended over one pixel: a point exactly on it gives 0.5, and half a pixel
    // further in gives 1.
    return Clamp01(radius + 0.5f - glm::length(outside));
}

struct Livery {
    float BackdropTurn;
    float HelmetTurn;
    /// A white helmet with a coloured stripe, or the other way round.
    bool IsWhite;
    float StripeHalfWidth;
};

Vec3 PortraitAt(Vec2 point, const Livery& livery) {
    const float turn = livery.BackdropTurn;
    const Vec3 paint = Hue(livery.HelmetTurn), white(1);
    const float down = point.y / PictureSize;
    const float helmet = Coverage(point, {60, 54}, {31, 33}, 29);
    Vec3 colour = Hue(turn + 0.15f * down) * (0.8f - 0.4f * down);
    // Layers are painted from back to front, so their order matters. This box is centred just
    // below the picture, so only its upper part shows.
    colour = glm::mix(colour, paint * 0.55f, Coverage(point, {60, 122}, {48, 34}, 30));
    colour = glm::mix(colour, (livery.IsWhite ? white : paint) * (1.08f - 0.4f * down), helmet);
    // Multiplying by the helmet's coverage keeps the stripe, which is taller than the helmet,
    // inside its outline.
    colour = glm::mix(colour, livery.IsWhite ? paint : white,
                      helmet * Coverage(point, {60, 40}, {livery.StripeHalfWidth, 60}, 1));
    // The brightness factor turns negative below four fifths of the height, but the box ends well
    // above that, where its coverage is 0.
    return glm::mix(colour, Vec3(0.16f, 0.18f, 0.3f) * (1.6f - 2 * down), Coverage(point, {60, 56}, {25, 11}, 9));
}

}  // namespace

std::string CountryRecord(std::string_view alpha3) {
    const CountryInfo* known = CountryInfo::GetCountryInfo(alpha3);
    // An unknown code, such as the "?" used for an invalid record, falls back on a default
    // CountryInfo, so the record still has all its members.
    const CountryInfo country = known ? *known : CountryInfo();
    const std::pair<std::string_view, std::string> fields[] = {{"ip", "127.0.0.1"},
                                                               {"version", "IPv4"},
                                                               {"city", ""},
                                                               {"region", ""},
                                                               {"region_code", ""},
                                                               {"country", country.Alpha2},
                                                               {"country_name", country.Name},
                                                               {"country_code", country.Alpha2},
                                                               {"country_code_iso3", country.Alpha3},
                                                               {"country_capital", ""},
                                                               {"country_tld", ""},
                                                               {"continent_code", Settings::Get("SimulatedContinent")},
                                                               {"currency", ""}};
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, value] : fields) out.Member(name, value);
    out.EndObject();
    return out.Text();
}

std::string ProfilePicture(std::string_view socialId) {
    const Bytes hash = Crypto::Sha256(AsBytes(socialId));
    const auto share = [&](size_t index) { return static_cast<float>(hash[index]) / 256; };
    // The helmet's hue lies between a quarter and three quarters of a turn from the backdrop's, so
    // the two stay distinct. A fourth hash byte of 128 gives a stripe half width of 3 + 10 * 0.5 =
    // 8 pixels.
    const Livery livery{share(0), share(0) + 0.25f + share(1) / 2, share(2) < 0.4f, 3 + 10 * share(3)};
    Bitmap picture(PictureSize, PictureSize);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            const Vec4 colour(PortraitAt(Vec2(x, y) + 0.5f, livery), 1);
            // Shading can lift a channel slightly above 1, and converting a float beyond 255 to a
            // byte would be undefined, hence the clamp.
            for (int channel = 0; channel < Bitmap::BytesPerPixel; ++channel)
                picture.At(x, y)[channel] = static_cast<uint8_t>(Clamp01(colour[channel]) * 255);
        }
    }
    return std::string(AsText(picture.EncodePng()));
}

}  // namespace vx::backend
