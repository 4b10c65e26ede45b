/*
 * Holds the one registry of template elements and the one hook for constants, both reached through
 * GetVocabulary. It is made on first use, so registration from another file's static initialiser
 * finds it ready.
 */
#include "engine/scene/TemplateVocabulary.h"

#include <map>

namespace vx {
namespace {

struct Vocabulary {
    std::map<std::string, TemplateElement, std::less<>> Elements{{"Object", {}}};
    std::function<std::optional<std::string>(std::string_view)> Constants;
};

Vocabulary& GetVocabulary() {
    [[clang::no_destroy]] static Vocabulary vocabulary;
    return vocabulary;
}

}  // namespace

// A tag that exists is overwritten, and the result is then false; "Object" is there from the
// start.
bool TemplateVocabulary::AddElement(std::string tag, TemplateElement element) {
    return GetVocabulary().Elements.insert_or_assign(std::move(tag), std::move(element)).second;
}

// The pointer stays valid as other tags are added, since map nodes do not move.
const TemplateElement* TemplateVocabulary::FindElement(std::string_view tag) {
    auto found = GetVocabulary().Elements.find(tag);
    return found != GetVocabulary().Elements.end() ? &found->second : nullptr;
}

void TemplateVocabulary::SetConstants(std::function<std::optional<std::string>(std::string_view)> lookUp) {
    GetVocabulary().Constants = std::move(lookUp);
}

std::optional<std::string> TemplateVocabulary::FindConstant(std::string_view name) {
    return GetVocabulary().Constants ? GetVocabulary().Constants(name) : std::nullopt;
}

}  // namespace vx
