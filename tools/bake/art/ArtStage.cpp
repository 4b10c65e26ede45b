/// The interface's pictures and fonts: drawings from content/art, and flags, icons and fonts from Debian's packages.

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "engine/gui/text/Font.h"
#include "tools/bake/art/Svg.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

/// A drawing stays sharp at 2560x1440 up to twice the size, in canvas units, that its file states.
constexpr float PixelsPerUnit = 2.5f;
// Limit in pixels handed to RenderSvg along with the scale, so a large drawing does not grow
// without bound.
constexpr int LargestSide = 2000;
// Serves both as the size at which a glyph is rasterised and as the side of the square picture it
// is put into.
constexpr int IconSide = 256;

const Path FontFolder = "/usr/share/fonts/truetype";
const Path IconFont = FontFolder / "materialdesignicons-webfont/materialdesignicons-webfont.ttf";
const Path FlagFolder = "/usr/share/iso-flags-png-320x240";

void PlanDrawings(Plan& plan) {
    for (const Path& file : plan.List("art", ".svg")) {
        // Relative to the content root, so the folder stays in the name: art/a/b.svg becomes
        // art/a/b.png. Each drawing is an entry of its own with only its own file as input.
        const std::string entry = file.lexically_relative(plan.Content("")).replace_extension(".png");
        plan.Add(entry, {file}, [file, entry](Output& out) {
            out.Write(Resources, entry, RenderSvg(Files::ReadText(file), file, PixelsPerUnit, LargestSide).EncodePng());
        });
    }
}

void PlanFonts(Plan& plan) {
    const std::vector<Path> fonts{FontFolder / "roboto/unhinted/RobotoCondensed-Bold.ttf",
                                  FontFolder / "roboto/unhinted/RobotoCondensed-BoldItalic.ttf",
                                  FontFolder / "roboto/unhinted/RobotoCondensed-Medium.ttf",
                                  FontFolder / "wqy/wqy-microhei.ttc", IconFont};
    plan.Add("fonts", fonts, [fonts](Output& out) {
        // Only the file name is kept, so two fonts from different folders must not share one.
        for (const Path& font : fonts) out.Write(Resources, "fonts" / font.filename(), Files::ReadBytes(font));
    });
}

void WriteFlags(Output& out) {
    for (const Path& file : FilesAt(FlagFolder)) {
        const std::string country = file.stem();
        // Takes only names of two letters, in capitals: de.png becomes flags/DE.png, and files
        // with longer names are passed over.
        if (country.size() == 2)
            out.Write(Resources, "flags/" + text::ToUpper(country) + ".png", Files::ReadBytes(file));
    }
}

/// Every NAME of an "icons/NAME.png" in the file.
std::set<std::string> IconsNamedIn(const Path& file) {
    // The opening quote is part of the prefix, so only strings that start with icons/ are found.
    constexpr std::string_view Prefix = "\"icons/";
    const std::string source = Files::ReadText(file);
    std::set<std::string> names;
    for (size_t at = source.find(Prefix); at != source.npos; at = source.find(Prefix, at)) {
        at += Prefix.size();
        // The name ends at the first dot or quote, so "icons/star.png" gives star. The next search
        // starts behind this prefix, which keeps the loop moving forward.
        names.insert(source.substr(at, source.find_first_of(".\"", at) - at));
    }
    return names;
}

/// White, to be tinted where it is shown.
Bitmap DrawIcon(const Font& font, uint32_t glyph) {
    const GlyphBitmap shape = font.Rasterise(glyph, IconSide, 0);
    // Top counts upwards from the baseline, while rows count downwards. With the baseline at row
    // 220 and a Top of 200, the shape would start at row 20.
    const int top = int(IconAscent * IconSide) - shape.Top;
    Bitmap icon(IconSide, IconSide);
    for (int y = 0; y < IconSide; ++y) {
        for (int x = 0; x < IconSide; ++x) {
            const int column = x - shape.Left, row = y - top;
            // Guards the index into Coverage. Pixels beside the shape become transparent, and
            // parts of a shape that reach beyond the square are cut off.
            const bool inside = column >= 0 && column < shape.Width && row >= 0 && row < shape.Height;
            // Transparent pixels are white too, so smoothing at the edges does not mix in a dark
            // colour.
            std::fill_n(icon.At(x, y), 3, 0xFF);
            icon.At(x, y)[3] = inside ? shape.Coverage[size_t(row) * shape.Width + column] : 0;
        }
    }
    return icon;
}

void WriteIcons(Output& out, const std::vector<Path>& balanceFiles) {
    const Font font(IconFont, std::make_shared<const Bytes>(Files::ReadBytes(IconFont)));
    std::set<std::string> written;
    for (const Path& file : balanceFiles) {
        for (const std::string& name : IconsNamedIn(file)) {
            const uint32_t glyph = font.GlyphNamed(name);
            // Glyph 0 stands for a missing one. Stopping here names the balance file that asks for
            // it, instead of baking an empty picture.
            if (glyph == 0) throw FileError(file, "the icon font has no glyph '" + name + "'");
            // Several files may name the same icon; insert() reports true only the first time, so
            // each picture is drawn and written once.
            if (written.insert(name).second)
                out.Write(Resources, "icons/" + name + ".png", DrawIcon(font, glyph).EncodePng());
        }
    }
}

void PlanArt(Plan& plan) {
    PlanDrawings(plan);
    PlanFonts(plan);
    plan.Add("flags", {FlagFolder}, WriteFlags);
    const std::vector<Path> balanceFiles = plan.List("balance", ".json");
    std::vector<Path> inputs = balanceFiles;
    // The font goes into the inputs only. The list captured below stays without it, because
    // WriteIcons searches every file in that list for icon names.
    inputs.push_back(IconFont);
    plan.Add("icons", inputs, [balanceFiles](Output& out) { WriteIcons(out, balanceFiles); });
}

// Constructed before main() uses the stages, as a static object whose constructor does the
// registering. The engine's text folder is listed because its Font draws the icons.
const RegisterStage stage({.Name = "art", .Code = {"tools/bake/art", "src/engine/gui/text"}, .MakePlan = PlanArt});

}  // namespace
}  // namespace vx::bake
