/// How other parts of the engine add elements and named values to the template format.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class SceneObject;
struct AssetFile;

/// The attributes of one object, before they are handed to its components' fields.
class TemplateAttributes {
public:
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    /// Gets an attribute and removes it, so that no field is looked for.
    virtual std::optional<std::string> Take(std::string_view name) = 0;
    virtual void Set(std::string name, std::string value) = 0;
    void SetDefault(std::string name, std::string value) {
        if (!Get(name)) Set(std::move(name), std::move(value));
    }

protected:
    ~TemplateAttributes() = default;
};

/// An element that makes an object. An exception from a hook becomes a load error with the element's file and line.
struct TemplateElement {
    /// The classes of the components that the object gets. An attribute goes to the first that has such a field.
    std::vector<std::string> Components;
    /// Runs once all overrides are in, before any field is set: the place for styles, defaults and shorthands.
    /// It may add components.
    std::function<void(SceneObject&, TemplateAttributes&)> Prepare;
    /// Runs before the element's children are read, and may add children and components of its own.
    std::function<void(SceneObject&, TemplateAttributes&, const AssetFile&)> Build;
};

/// These may be called from the initialiser of a static.
namespace TemplateVocabulary {

bool AddElement(std::string tag, TemplateElement element);
const TemplateElement* FindElement(std::string_view tag);

/// Gives the value of a `$name` that is not a parameter.
void SetConstants(std::function<std::optional<std::string>(std::string_view)> lookUp);
std::optional<std::string> FindConstant(std::string_view name);

}  // namespace TemplateVocabulary
}  // namespace vx
