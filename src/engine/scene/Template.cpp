/*
 * Copies object trees, which is how both templates and live objects are instantiated. Copy builds
 * the whole tree outside the scene, noting the twin of every object and component, then redirects
 * inner references and calls OnCloned. Only Place links the result to its parent, so position and
 * references are settled by then. Loading a template fills a bare root object, which later serves
 * as an original to copy.
 */
#include "engine/scene/Template.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/scene/ComponentType.h"
#include "engine/scene/loading/TemplateReader.h"

namespace vx {
namespace {

Ref<Component> CopyFields(const Component& original, const ComponentType& type) {
    Ref<Component> copy = type.Make();
    void* from = ComponentType::Address(original);
    void* to = ComponentType::Address(*copy);
    for (const Field& field : type.Fields) field.Type().Copy(field.In(to), field.In(from));
    return copy;
}

/// A copy of a tree that has not entered the scene yet.
class Copy {
public:
    explicit Copy(const SceneObject& original) : root(MakeRef<SceneObject>()) {
        if (!original.IsAlive()) throw std::logic_error(original.Name() + " was destroyed and cannot be copied");
        try {
            CopyTree(original, root);
        } catch (...) {
            // No Copy comes out of a constructor that throws, so the half-built tree has to be
            // destroyed here.
            root->DestroyNow();
            throw;
        }
        // Redirecting needs the twins of the whole tree, as a field may point to an object copied
        // later. OnCloned waits in a loop of its own, so that each hook finds the references of
        // all copied components already redirected.
        for (const auto& [from, to, type] : components) Redirect(ComponentType::Address(*to), type->Fields);
        for (const auto& [from, to, type] : components) to->OnCloned(*from);
    }

    Ref<SceneObject> Place(const Ref<SceneObject>& parent) const {
        root->SetParent(parent);
        return root;
    }

    Ref<SceneObject> Place(Vec3 position, Quat rotation, const Ref<SceneObject>& parent) const {
        // The world placement is turned into a local one before SetParent. Under an unrotated,
        // unscaled parent at (10, 0, 0), the world position (12, 0, 0) becomes the local (2, 0,
        // 0).
        root->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        root->SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
        return Place(parent);
    }

    // Gives null for a component that is not part of the copied tree.
    Ref<Component> Of(const Component& original) const {
        auto twin = twins.find(&original);
        return twin != twins.end() ? static_cast<Component*>(twin->second) : nullptr;
    }

private:
    struct Pair {
        const Component* From;
        Component* To;
        const ComponentType* Type;
    };

    void CopyTree(const SceneObject& from, const Ref<SceneObject>& to) {
        // Objects and components share this map, since a node field may refer to either.
        twins.emplace(&from, to.Get());
        to->SetName(from.Name());
        to->SetLayer(from.Layer());
        to->SetActive(from.IsActiveSelf());
        to->SetLocalPosition(from.LocalPosition());
        to->SetLocalRotation(from.LocalRotation());
        to->SetLocalScale(from.LocalScale());
        for (const auto& component : from.Components()) {
            const ComponentType& type = ComponentType::Of(*component);
            Ref<Component> copy = CopyFields(*component, type);
            to->Attach(copy);
            twins.emplace(component.Get(), copy.Get());
            components.push_back({component.Get(), copy.Get(), &type});
        }
        for (const auto& child : from.Children()) CopyTree(*child, SceneObject::Create({}, to));
    }

    void Redirect(void* record, const std::vector<Field>& fields) const {
        for (const Field& field : fields) Redirect(field.In(record), field.Type());
    }

    void Redirect(void* value, const FieldType& type) const {
        if (type.Is == FieldType::Kind::Node) {
            // A target without a twin lies outside the copied tree, so the copy goes on pointing
            // to the same object as the original.
            if (auto twin = twins.find(type.Target(value)); twin != twins.end()) type.SetTarget(value, twin->second);
        } else if (type.Is == FieldType::Kind::Record) {
            Redirect(value, type.Fields);
        } else if (type.Is == FieldType::Kind::List && type.Item().Is != FieldType::Kind::Value) {
            // Lists of plain values hold no references and are skipped; lists of nodes, records or
            // lists are searched item by item.
            for (size_t i = 0; i < type.Size(value); ++i) Redirect(type.At(value, i), type.Item());
        }
    }

    Ref<SceneObject> root;
    std::unordered_map<const Object*, Object*> twins;
    std::vector<Pair> components;
};

}  // namespace

Ref<Template> Template::Load(const AssetFile& file) {
    auto result = MakeRef<Template>(MakeRef<SceneObject>());
    // The template already owns the root while it is read, so if reading throws, releasing the
    // template destroys what was made so far.
    ReadTemplate(file, *result->root);
    return result;
}

Ref<Template> Template::Parse(std::string xml) {
    return Load({Bundle::FromMemory("text", {{"Template.xml", std::move(xml)}}), "Template.xml"});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return Copy(*original).Place(parent);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent) {
    return Copy(*original).Place(position, rotation, parent);
}

Ref<Component> detail::InstantiateOwner(const Component& original, const Ref<SceneObject>& parent) {
    Copy copy(*original.Owner());
    // The twin is looked up and held before Place, because the map has only plain pointers and
    // placing the tree may run component code.
    Ref<Component> twin = copy.Of(original);
    copy.Place(parent);
    return twin;
}

Ref<Component> detail::InstantiateOwner(const Component& original, Vec3 position, Quat rotation,
                                        const Ref<SceneObject>& parent) {
    Copy copy(*original.Owner());
    Ref<Component> twin = copy.Of(original);
    copy.Place(position, rotation, parent);
    return twin;
}

// Nothing is redirected here: references are copied as they are, even those into the original's
// own object. Unlike in Copy, OnCloned runs before the component is attached, so it cannot count
// on an owner.
Ref<Component> CopyComponent(const Component& original, SceneObject& target) {
    Ref<Component> copy = CopyFields(original, ComponentType::Of(original));
    copy->OnCloned(original);
    target.Attach(copy);
    return copy;
}

}  // namespace vx
