/*
 * Turns a model's tree of nodes into scene objects, and handles the template element that asks for
 * one. `BuildModelElement` loads the file and calls `AddTo`, which walks the nodes through
 * `AddNodes`; a plain shape skips the tree and puts its renderer on the object itself.
 */
#include "engine/render/Model.h"

#include "engine/assets/Bundle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateVocabulary.h"

namespace vx {
namespace {

void AddRenderer(SceneObject& object, const Ref<Mesh>& mesh, const Ref<Material>& material) {
    auto renderer = Component::Make<MeshRenderer>();
    renderer->Mesh = mesh;
    // A given material replaces the mesh's whole list with a single entry, however many parts
    // there are.
    renderer->Materials = material ? std::vector{material} : mesh->Materials;
    object.Attach(renderer);
}

void AddNodes(const std::vector<Model::Node>& nodes, SceneObject& parent, const Ref<Material>& material) {
    for (const Model::Node& node : nodes) {
        Ref<SceneObject> object = SceneObject::Create(node.Name, &parent);
        object->SetLocalPosition(node.Position);
        object->SetLocalRotation(node.Rotation);
        object->SetLocalScale(node.Scale);
        // A node without a mesh still becomes an object, since its children are placed relative to
        // it.
        if (node.Mesh) AddRenderer(*object, node.Mesh, material);
        AddNodes(node.Children, *object, material);
    }
}

void BuildModelElement(SceneObject& object, TemplateAttributes& attributes, const AssetFile& file) {
    auto materialName = attributes.Take("material"), path = attributes.Take("file"), shape = attributes.Take("shape");
    Ref<Material> material = materialName ? file.Load<Material>(*materialName) : nullptr;
    // With a file given, the shape is ignored.
    if (path) {
        file.Load<Model>(*path)->AddTo(object, material);
        // After `AddTo`, so that the new objects get the layer too.
        if (auto layer = attributes.Get("layer")) object.SetLayerRecursively(Layers::Named(*layer));
    } else if (shape == "Quad" || shape == "Cube") {
        AddRenderer(object, shape == "Quad" ? Mesh::Quad() : Mesh::Cube(), material);
    } else {
        throw std::runtime_error("<Model> needs a file, or the shape Quad or Cube");
    }
}

// Initialised for its side effect, which adds the element to the vocabulary.
[[maybe_unused]] const bool registered = TemplateVocabulary::AddElement("Model", {.Build = &BuildModelElement});

}  // namespace

void Model::AddTo(SceneObject& parent, const Ref<Material>& material) const {
    AddNodes(Nodes, parent, material);
}

}  // namespace vx
