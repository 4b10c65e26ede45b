/*
 * Reads a tree of elements into one draft per scene object and hands the drafts to SetFields once
 * the whole tree is read. Describe is the centre: it applies the template an element uses to the
 * same object, then the element's own classes, name and attributes, then its children, which lead
 * back to Describe through AddObject and Override. Each use of a file gets a Scope that holds its
 * parameters, its slots and its caller, and text is filled in from the scope it was written in.
 */
#include "engine/scene/loading/TemplateReader.h"

#include <fmt/format.h>

#include <cctype>
#include <deque>

#include "base/Text.h"
#include "engine/scene/Template.h"
#include "engine/scene/loading/Draft.h"

namespace vx::loading {
namespace {

constexpr int mostRepeats = 1000;
constexpr size_t mostObjects = 20000;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// Fills in every `$name` and `${name}`. None when the text is just a parameter that was not given.
std::optional<std::string> Substitute(std::string_view text, const Place& at) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        bool braced = next == '{';
        // A dollar counts only before a brace or a letter, so `$5` stays as it is. `$$` gives one
        // dollar: `$$name` comes out as `$name`.
        if (text[i] != '$' || !(braced || std::isalpha(static_cast<unsigned char>(next)))) {
            result += text[i];
            i += text[i] == '$' && next == '$' ? 2 : 1;
            continue;
        }
        size_t start = i + (braced ? 2 : 1), end = start;
        while (end < text.size() && (braced ? text[end] != '}' : IsNameCharacter(text[end]))) ++end;
        std::string_view name = text.substr(start, end - start);
        end += braced ? 1 : 0;

        auto parameter = at.In->Parameters.find(name);
        bool isParameter = parameter != at.In->Parameters.end();
        auto value = isParameter ? parameter->second : TemplateVocabulary::FindConstant(name);
        // Only text that is the parameter and nothing else may be none: with `size` declared but
        // not given, `$size` drops out while `${size}px` fails.
        if (!value && isParameter && i == 0 && end == text.size()) return std::nullopt;
        if (!value) at.Fail(fmt::format("${} has no value", name));
        result += *value;
        i = end;
    }
    return result;
}

// None for an absent attribute and also for one that is just a parameter without a value, so
// callers treat both alike.
std::optional<std::string> AttributeOf(const XmlElement& element, std::string_view name, Scope& scope) {
    const std::string* text = element.Find(name);
    return text ? Substitute(*text, {&scope, element.Line}) : std::nullopt;
}

// Empty text, `false` and a parameter without a value leave the element out; other text keeps it,
// even `0`.
bool IsWanted(const XmlElement& element, Scope& scope) {
    if (!element.Find("if")) return true;
    std::string condition = AttributeOf(element, "if", scope).value_or("");
    return !condition.empty() && condition != "false";
}

// An attribute whose parameter has no value is left out, as if it had not been written.
Settings AttributesOf(const XmlElement& element, Scope& scope) {
    Settings settings;
    settings.At = {&scope, element.Line};
    for (const auto& [name, text] : element.Attributes)
        if (auto value = Substitute(text, settings.At); value && name != "if") settings.Set(name, *value);
    return settings;
}

Setting SettingOf(const XmlElement& element, Scope& scope) {
    Place at{&scope, element.Line};
    Setting setting{element.Name, Substitute(text::Trim(element.Text), at).value_or(""), at,
                    AttributesOf(element, scope).List, true};
    for (const XmlElement& child : element.Children)
        if (IsWanted(child, scope)) setting.Members.push_back(SettingOf(child, scope));
    return setting;
}

bool MakesObjects(const XmlElement& element) {
    return element.Name == "Use" || element.Name == "Slot" || TemplateVocabulary::FindElement(element.Name);
}

const ComponentType& TypeNamed(std::string_view name, const Place& at) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) at.Fail(fmt::format("there is no component class '{}'", name));
    return *type;
}

/// Gives the object a component of that class. One that it has already serves if it is of that class or a derived
/// one, and gives way if it is of a base class. Only tags side by side make several of one class.
ComponentDraft& Require(ObjectDraft& draft, const ComponentType& type, const Place& at,
                        const XmlElement* declaredIn = nullptr) {
    // Made up front because Includes asks about an instance, and the base class test below needs a
    // new one.
    Ref<Component> fresh = type.Make();
    for (ComponentDraft& existing : draft.Components) {
        // Passes over a component already claimed under this same element, so two equal tags give
        // two components. Tags under another element, say one that uses this template, claim the
        // same two again, the first tag the first and the second the second.
        if (declaredIn && existing.DeclaredIn == declaredIn) continue;
        if (!type.Includes(*existing.Made)) {
            // One that has an owner is not swapped out. Otherwise the new instance takes over the
            // entry in place, which keeps the settings gathered so far.
            if (existing.Made->Owner() || !existing.Type->Includes(*fresh)) continue;
            existing.Made = fresh;
            existing.Type = &type;
            existing.At = at;
        }
        existing.DeclaredIn = declaredIn;
        return existing;
    }
    return draft.Components.emplace_back(ComponentDraft{fresh, &type, at, declaredIn});
}

class TemplateReader {
public:
    void Read(const AssetFile& file, SceneObject& root) {
        root.SetName(file.Name());
        Settings none;
        Scope& scope = Enter(file, root, none, nullptr);
        drafts[&root].Attributes.At = {&scope, scope.Document.Line};
        Describe(root, scope.Document, scope);
        // A template that the document itself uses names the root after its own file, so this
        // file's name is put back unless the document gives one.
        if (!scope.Document.Find("name")) root.SetName(file.Name());
        SetFields(drafts, root);
    }

private:
    /// Begins a use of a file, whose parameters are taken out of the caller's attributes.
    Scope& Enter(const AssetFile& file, SceneObject& root, Settings& arguments, const XmlElement* callSite) {
        // Walks from the caller outwards, so a longer loop, such as A using B using A, is also
        // caught before it recurses without end.
        for (const Scope* outer = arguments.At.In; outer; outer = outer->Caller)
            if (outer->File.Bundle == file.Bundle && outer->File.Path == file.Path)
                arguments.At.Fail(file.Path + " uses itself");
        Scope& scope = scopes.emplace_back(Scope{file, XmlElement::Parse(file), &root, arguments.At.In, callSite});
        if (!MakesObjects(scope.Document) || scope.Document.Name == "Slot")
            file.Fail(fmt::format("a template cannot begin with <{}>", scope.Document.Name), scope.Document.Line);
        for (const XmlElement& child : scope.Document.Children) {
            if (child.Name != "Param") continue;
            const std::string* name = child.Find("name");
            if (!name) file.Fail("<Param> needs a name", child.Line);
            auto given = arguments.Take(*name);
            // Filled in order, so a default can refer to the parameters above it. With neither
            // argument nor default the entry stays without a value, which Substitute tells apart
            // from a name it does not know.
            scope.Parameters[*name] = given ? given : AttributeOf(child, "default", scope);
        }
        return scope;
    }

    /// Applies an element to an object: first the template that it uses, then its own attributes and children.
    void Describe(SceneObject& object, const XmlElement& element, Scope& scope) {
        Settings attributes = AttributesOf(element, scope);
        const Place at = attributes.At;
        if (!text::Trim(element.Text).empty()) at.Fail(fmt::format("<{}> takes no text", element.Name));
        // FillSlot, AddObjects and Override read these from the element themselves, so they must
        // not end up among the object's settings.
        for (const char* structural : {"slot", "repeat", "node"}) attributes.Take(structural);

        // The used template goes first, so that this element's name, classes and settings come on
        // top of it, and so that its slots are known when the children are sorted below.
        const Scope* used = Use(object, element, attributes);
        ObjectDraft& draft = drafts[&object];
        if (const TemplateElement* kind = TemplateVocabulary::FindElement(element.Name)) {
            if (std::ranges::count(draft.Elements, kind) == 0) draft.Elements.push_back(kind);
            for (const std::string& name : kind->Components) Require(draft, TypeNamed(name, at), at);
            if (kind->Build) at.Blame([&] { kind->Build(object, attributes, scope.File); });
        }
        draft.Adopt(object);
        std::string classes = attributes.Take("class").value_or("");
        for (std::string_view name : SplitWords(classes)) Require(draft, TypeNamed(name, at), at).IsClass = true;
        if (auto name = attributes.Take("name")) object.SetName(*name);
        for (Setting& attribute : attributes.List) draft.Attributes.Put(std::move(attribute));

        for (const XmlElement& child : element.Children)
            if (IsWanted(child, scope) && !WentToSlot(child, scope, used)) ReadChild(object, element, child, scope);
    }

    const Scope* Use(SceneObject& object, const XmlElement& element, Settings& attributes) {
        auto reference = attributes.Take("use");
        if (element.Name == "Use") {
            for (const char* synonym : {"template", "widget"})
                if (!reference) reference = attributes.Take(synonym);
            if (!reference) attributes.At.Fail("<Use> needs a template");
        }
        if (!reference) return nullptr;
        const Place& at = attributes.At;
        AssetFile file = at.Blame([&] { return at.In->File.Resolve(*reference, Template::Extension); });
        object.SetName(file.Name());
        // The inner document describes the same object, so using a template puts no extra object
        // in between. Enter takes the parameters out of the attributes; the rest stay for the
        // object.
        Scope& inner = Enter(file, object, attributes, &element);
        Describe(object, inner.Document, inner);
        return &inner;
    }

    static bool WentToSlot(const XmlElement& child, Scope& scope, const Scope* used) {
        if (!MakesObjects(child)) return false;
        std::string slot = AttributeOf(child, "slot", scope).value_or("");
        // Valid only after Use, since FillSlot records the slots while the template is read. If
        // there is no unnamed slot, a child that names none is added to the object directly.
        if (used && used->Slots.contains(slot)) return true;
        if (!slot.empty()) scope.File.Fail(fmt::format("there is no slot '{}'", slot), child.Line);
        return false;
    }

    // The order of the tests matters: a tag named after a component class adds that component
    // unless the object has a plain field of the same name. `Param` is skipped only directly under
    // the document's root, where Enter has read it.
    void ReadChild(SceneObject& object, const XmlElement& element, const XmlElement& child, Scope& scope) {
        if (MakesObjects(child))
            AddObjects(object, child, scope);
        else if (child.Name == "Set")
            Override(object, child, scope);
        else if (child.Name == "Component" || (ComponentType::Find(child.Name) && !IsField(object, child.Name)))
            AddComponent(object, element, child, scope);
        else if (child.Name != "Param" || &element != &scope.Document)
            drafts[&object].Attributes.Put(SettingOf(child, scope));
    }

    bool IsField(const SceneObject& object, std::string_view name) {
        return std::ranges::any_of(drafts[&object].Components, [&](const ComponentDraft& component) {
            auto field = std::ranges::find(component.Type->Fields, name, &Field::Name);
            return field != component.Type->Fields.end() && field->Type().Is != FieldType::Kind::Node;
        });
    }

    void AddObjects(SceneObject& parent, const XmlElement& element, Scope& scope) {
        if (element.Name == "Slot") return FillSlot(parent, element, scope);
        auto repeat = AttributeOf(element, "repeat", scope);
        if (!repeat) return AddObject(parent, element, scope);

        int count = text::Parse<int>(*repeat).value_or(-1);
        if (count < 0 || count > mostRepeats)
            scope.File.Fail(fmt::format("cannot repeat '{}' times", *repeat), element.Line);
        // `index` may hide a parameter of that name, and repeats may nest, so the whole set is put
        // back afterwards. With `repeat` 3 the copies see 0, 1 and 2.
        auto outerParameters = scope.Parameters;
        for (int index = 0; index < count; ++index) {
            scope.Parameters["index"] = std::to_string(index);
            AddObject(parent, element, scope);
        }
        scope.Parameters = std::move(outerParameters);
    }

    void AddObject(SceneObject& parent, const XmlElement& element, Scope& scope) {
        // Caps the whole tree because nested repeats multiply: 1000 inside 1000 would make a
        // million objects.
        if (drafts.size() > mostObjects) scope.File.Fail("the template makes too many objects", element.Line);
        Ref<SceneObject> object = SceneObject::Create(element.Name, &parent);
        drafts[object.Get()].Attributes.At = {&scope, element.Line};
        Describe(*object, element, scope);
    }

    /// A slot stands for the caller's children that name it, or else for its own.
    void FillSlot(SceneObject& parent, const XmlElement& slot, Scope& scope) {
        std::string name = AttributeOf(slot, "name", scope).value_or("");
        scope.Slots.insert(name);
        int countBefore = parent.ChildCount();
        // The caller's children are read with the caller's parameters, not this template's. A
        // child that is itself a `Slot` passes on what the next caller out gives.
        if (scope.CallSite)
            for (const XmlElement& child : scope.CallSite->Children)
                if (MakesObjects(child) && IsWanted(child, *scope.Caller) &&
                    AttributeOf(child, "slot", *scope.Caller).value_or("") == name)
                    AddObjects(parent, child, *scope.Caller);
        // Goes by the objects made, so a caller's child with `repeat` 0 still leaves the slot to
        // its own content.
        if (parent.ChildCount() > countBefore) return;
        for (const XmlElement& child : slot.Children)
            if (IsWanted(child, scope)) ReadChild(parent, slot, child, scope);
    }

    void Override(SceneObject& object, const XmlElement& element, Scope& scope) {
        std::string path = AttributeOf(element, "node", scope).value_or("");
        // Finds only objects that exist by now, so a `Set` must come after what it changes.
        auto nodes = FindNodes(drafts, object, path, scope);
        if (path.empty() || nodes.empty())
            scope.File.Fail(fmt::format("there is no node named '{}'", path), element.Line);
        for (SceneObject* node : nodes) {
            if (Place& at = drafts[node].Attributes.At; !at.In) at = {&scope, element.Line};
            Describe(*node, element, scope);
        }
    }

    void AddComponent(SceneObject& object, const XmlElement& parent, const XmlElement& element, Scope& scope) {
        Setting all = SettingOf(element, scope);
        std::string name = element.Name;
        if (name == "Component") {
            name = AttributeOf(element, "class", scope).value_or("");
            std::erase_if(all.Members, [](const Setting& member) { return member.Name == "class"; });
        }
        if (!all.Text.empty()) all.At.Fail(fmt::format("<{}> takes no text", element.Name));
        // The parent element, not the tag, is passed as the mark by which Require knows siblings.
        ComponentDraft& component = Require(drafts[&object], TypeNamed(name, all.At), all.At, &parent);
        std::ranges::move(all.Members, std::back_inserter(component.Settings));
    }

    // A deque, because it leaves its elements where they are as it grows, and places, callers and
    // references held further up the call stack point at them. Declared before the drafts so that
    // it outlives them.
    std::deque<Scope> scopes;
    Drafts drafts;
};

}  // namespace
}  // namespace vx::loading

void vx::ReadTemplate(const AssetFile& file, SceneObject& root) {
    loading::TemplateReader().Read(file, root);
}
