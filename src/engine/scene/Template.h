/// Templates, and the copying of objects. A template is read once into a tree of objects that belong to no scene and
/// never wake; making an instance is copying that tree, just as for a live one. docs/templates.md has the format.
#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

namespace vx {

class Template : public Object {
public:
    static constexpr std::string_view Extension = ".xml";
    static Ref<Template> Load(const AssetFile& file);
    /// A template from text, whose references are looked up in the loaded bundles.
    static Ref<Template> Parse(std::string xml);

    explicit Template(Ref<SceneObject> root) : root(std::move(root)) {}
    ~Template() override { root->DestroyNow(); }

    /// It and its components can be read and instantiated for as long as the template is held, as its bundle does.
    const Ref<SceneObject>& Root() const { return root; }
    const std::string& Name() const { return root->Name(); }

private:
    Ref<SceneObject> root;
};

/// Copies an object with all under it. Described fields are copied, and references that point into the copied tree
/// then point into the copy. The copy keeps its local transform, and has woken by the time this returns.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);
/// The same, placed in world space before it wakes.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent = nullptr);

template <class... Placement>
Ref<SceneObject> Instantiate(const Ref<Template>& source, const Placement&... placement) {
    return Instantiate(source->Root(), placement...);
}

namespace detail {
Ref<Component> InstantiateOwner(const Component& original, const Ref<SceneObject>& parent = nullptr);
Ref<Component> InstantiateOwner(const Component& original, Vec3 position, Quat rotation,
                                const Ref<SceneObject>& parent = nullptr);
}  // namespace detail

/// Copies the component's object, and gives the copy's matching component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
    return detail::InstantiateOwner(*original, placement...).template As<T>();
}

/// Adds to an object a component of the same class with the same described fields.
Ref<Component> CopyComponent(const Component& original, SceneObject& target);

}  // namespace vx
