/*
 * Finds nodes by name or path in a tree being loaded, and keeps the settings noted for each
 * object. FindNodes takes a set of nodes through the path step by step, with Descendants answering
 * the steps that are names. The drafts tell which file's use made an object, and so which matches
 * count as a file's own.
 */
#include "engine/scene/loading/Draft.h"

namespace vx::loading {
namespace {

void CollectNamed(const SceneObject& under, std::string_view name, std::vector<SceneObject*>& found) {
    for (const auto& child : under.Children()) {
        if (child->Name() == name) found.push_back(child.Get());
        // The search goes on below a match, so nested nodes of the same name are all found,
        // parents first.
        CollectNamed(*child, name, found);
    }
}

/// A file's own nodes hide those of the same name inside the templates that it uses.
std::vector<SceneObject*> Descendants(const Drafts& drafts, const SceneObject& under, std::string_view name,
                                      const Scope& scope) {
    std::vector<SceneObject*> found;
    CollectNamed(under, name, found);
    auto isOwn = [&](const SceneObject* object) {
        auto draft = drafts.find(object);
        return draft != drafts.end() && draft->second.Attributes.At.In == &scope;
    };
    // Foreign matches are dropped only if there is an own one; otherwise all of them stay, so a
    // node inside a used template can still be reached.
    if (std::ranges::any_of(found, isOwn)) std::erase_if(found, std::not_fn(isOwn));
    return found;
}

}  // namespace

std::optional<std::string> Settings::Get(std::string_view name) const {
    auto found = std::ranges::find(List, name, &Setting::Name);
    return found != List.end() ? std::optional(found->Text) : std::nullopt;
}

// Get gives the first match, but every setting of that name is removed.
std::optional<std::string> Settings::Take(std::string_view name) {
    auto value = Get(name);
    std::erase_if(List, [&](const Setting& setting) { return setting.Name == name; });
    return value;
}

void Settings::Put(Setting setting) {
    // Elements may repeat, so they are only appended; an attribute first clears what stands under
    // its name.
    if (!setting.IsElement) Take(setting.Name);
    List.push_back(std::move(setting));
}

void ObjectDraft::Adopt(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (std::ranges::count(Components, component, &ComponentDraft::Made) == 0)
            Components.push_back({component, &ComponentType::Of(*component), Attributes.At});
}

std::vector<SceneObject*> FindNodes(const Drafts& drafts, SceneObject& from, std::string_view path,
                                    const Scope& scope) {
    std::vector<SceneObject*> nodes{&from};
    for (std::string_view step : SplitTrimmed(path, '/')) {
        std::vector<SceneObject*> next;
        for (SceneObject* node : nodes) {
            if (step == ".") {
                next.push_back(node);
            } else if (step == "..") {
                if (node->Parent()) next.push_back(node->Parent());
            } else if (step == "*") {
                for (const auto& child : node->Children()) next.push_back(child.Get());
            } else {
                std::ranges::copy(Descendants(drafts, *node, step, scope), std::back_inserter(next));
            }
        }
        nodes = std::move(next);
    }
    return nodes;
}

}  // namespace vx::loading
