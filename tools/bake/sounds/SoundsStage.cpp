// The stage that synthesises effects, music and engine-sound models from the recipes in content/sounds.

#include <fmt/format.h>

#include "tools/bake/frame/Stage.h"
#include "tools/bake/sounds/EngineModel.h"
#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/Vorbis.h"

namespace vx::bake::sounds {
namespace {

constexpr float EffectQuality = 0.5f;
constexpr float MusicQuality = 0.4f;

/// Hands the file's root element to `bake`, and adds the file's name to any fault.
void WithRecipe(const Path& file, const std::function<void(pugi::xml_node)>& bake) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw FileError(file, fmt::format("{} at byte {}", result.description(), result.offset));
    try {
        // The element passed to `bake` points into `document`, which is destroyed on return, so
        // `bake` must not keep it or any node reached from it.
        bake(document.document_element());
    } catch (const std::runtime_error& error) {
        throw FileError(file, error.what());
    }
}

// Refers to the clip by the same name under which BakeEffects writes the .ogg, so the two must
// change together. An absent `loop` becomes false and an absent `spatial` 0.
std::string TemplateOf(pugi::xml_node effect) {
    const std::string name = effect.attribute("name").value();
    std::string content = fmt::format(R"(<SoundSource Clip="{}.ogg" Loop="{}" SpatialBlend="{}"/>)", name,
                                      effect.attribute("loop").as_bool(), effect.attribute("spatial").as_float());
    // An ambient effect gets its source on a child object, below a player that fades out when it
    // is destroyed.
    if (effect.attribute("ambient").as_bool())
        content = fmt::format(R"(<SoundPlayer FadeOutOnDestroy="true"/><Object name="source">{}</Object>)", content);
    return fmt::format(R"(<Object name="Sound_{}">{}</Object>)", name, content);
}

void BakeEffects(pugi::xml_node effects, pugi::xml_node library, Output& out) {
    for (const pugi::xml_node effect : effects.children("Effect")) {
        const std::string name = effect.attribute("name").value();
        out.Write(Resources, "sounds/" + name + ".xml", TemplateOf(effect));
        // It is the presence of `spatial`, not its value, that selects a single channel.
        const int channels = effect.attribute("spatial") ? 1 : 2;
        out.Write(Resources, "sounds/" + name + ".ogg",
                  EncodeVorbis(RenderEffect(effect, library), channels, EffectQuality));
    }
}

void BakeTrack(pugi::xml_node track, pugi::xml_node library, Output& out) {
    out.Write(Resources, fmt::format("music/{}.ogg", track.attribute("name").value()),
              EncodeVorbis(RenderTrack(track, library), 2, MusicQuality));
}

void BakeEngines(pugi::xml_node engines, Output& out) {
    for (const pugi::xml_node engine : engines.children("Engine"))
        out.Write(Resources, fmt::format("engines/{}.bin", engine.attribute("name").value()), BakeEngineModel(engine));
}

/// Each job takes about a second to nearly three.
void PlanSounds(Plan& plan) {
    const Path libraryFile = plan.Content("sounds/library.xml");
    // BakeTrack and BakeEffects take the same arguments, so either can be passed as `bake`.
    const auto addScore = [&](const Path& file, auto bake) {
        // The job copies its paths and `bake`, and so doesn't depend on the locals of PlanSounds
        // still existing when it runs.
        plan.AddLong(file.stem(), {file, libraryFile}, [=](Output& out) {
            // Each job parses the library for itself, so no XML document is shared between jobs.
            // The library is opened outermost and thus outlives the bake of the recipe that draws
            // on it.
            WithRecipe(libraryFile, [&](pugi::xml_node library) {
                WithRecipe(file, [&](pugi::xml_node recipe) { bake(recipe, library, out); });
            });
        });
    };
    for (const Path& track : plan.List("sounds/music", ".xml")) addScore(track, BakeTrack);
    addScore(plan.Content("sounds/effects.xml"), BakeEffects);

    const Path engines = plan.Content("sounds/engines.xml");
    // Engine models use nothing from the library, so it isn't among the inputs here.
    plan.AddLong("engines", {engines}, [engines](Output& out) {
        WithRecipe(engines, [&](pugi::xml_node recipe) { BakeEngines(recipe, out); });
    });
}

const RegisterStage stage({.Name = "sounds",
                           .Code = {"tools/bake/sounds", "src/audio/synth/ADPCMDecoder.cpp"},
                           .MakePlan = PlanSounds});

}  // namespace
}  // namespace vx::bake::sounds
