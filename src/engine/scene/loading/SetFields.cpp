/*
 * Turns the settings noted in the drafts into field values, in three walks over the whole tree.
 * The first attaches components, runs the Prepare hooks and hands each setting to a component or
 * to the object itself. The second has a FieldSetter write each component's fields, descending
 * into records and lists and looking up nodes by name. The third calls OnLoaded. Problems are
 * reported through the Place of the setting, component or object concerned, so that a message
 * carries its file and line.
 */
#include <fmt/format.h>

#include "engine/scene/Template.h"
#include "engine/scene/loading/Draft.h"

namespace vx::loading {
namespace {

using Kind = FieldType::Kind;

/// "Body" for both "Body" and "Body.Angle".
std::string_view FirstName(std::string_view name) {
    return name.substr(0, name.find('.'));
}

bool HasField(const std::vector<Field>& fields, std::string_view name) {
    return std::ranges::count(fields, FirstName(name), &Field::Name) > 0;
}

std::string ListNames(const std::vector<Field>& fields) {
    std::string names;
    for (const Field& field : fields) names.append(names.empty() ? "" : ", ").append(field.Name);
    return names;
}

// Null counts 0, an object without a parent 1, its children 2.
int Depth(const SceneObject* object) {
    return object ? Depth(object->Parent()) + 1 : 0;
}

// A semicolon anywhere decides the separator. Without one, items that may contain spaces are split
// at commas, so "0 1 0, 2 0 0" gives two items, and other items are split into words, so "a b"
// gives two as well.
std::vector<std::string_view> SplitList(std::string_view text, const FieldType& item) {
    if (text.find(';') != std::string_view::npos) return SplitTrimmed(text, ';');
    return item.HasSpaces ? SplitTrimmed(text, ',') : SplitWords(text);
}

/// Sets the fields of one component. A `label` is a field's full name, for messages.
class FieldSetter {
public:
    FieldSetter(const Drafts& drafts, SceneObject& object) : drafts(drafts), object(object) {}

    void SetRecord(void* record, const std::vector<Field>& fields, const std::vector<Setting>& settings,
                   const Place& at, const std::string& label) const {
        // Unknown names are refused before any field of this record is written. Only the part
        // before the first dot is compared here; the rest is checked when the nested record is
        // set.
        for (const Setting& setting : settings)
            if (!HasField(fields, setting.Name))
                setting.At.Fail(
                    fmt::format("{} has no field '{}' (it has {})", label, setting.Name, ListNames(fields)));
        // Fields that no setting mentions are visited too, because a node may still be bound by
        // its field's name.
        for (const Field& field : fields)
            SetField(record, field, settings, at, fmt::format("{}.{}", label, field.Name));
    }

private:
    void SetField(void* record, const Field& field, const std::vector<Setting>& settings, Place at,
                  const std::string& label) const {
        const FieldType& type = field.Type();
        const Setting* last = nullptr;
        std::vector<Setting> members;
        // The settings are walked in order and `last` ends up as the latest match, so for a field
        // that is not a record the last setting wins.
        for (const Setting& setting : settings) {
            if (FirstName(setting.Name) != field.Name) continue;
            bool isDotted = setting.Name != field.Name;
            // A record takes dotted names or an element's members but no text of its own; any
            // other field takes no dotted names.
            if (type.Is == Kind::Record ? !isDotted && !setting.Text.empty() : isDotted)
                setting.At.Fail(fmt::format("{} cannot be set as '{}'", label, setting.Name));
            last = &setting;
            if (type.Is != Kind::Record) continue;
            // With a record field Body, the setting Body.Angle="5" loses the five characters
            // "Body." and becomes the member Angle="5". Members from elements and dotted names are
            // gathered in one list, so they can be mixed, and the later one wins for the same
            // inner field.
            if (isDotted)
                members.emplace_back(setting).Name.erase(0, field.Name.size() + 1);
            else
                members.insert(members.end(), setting.Members.begin(), setting.Members.end());
        }
        // A record is entered even without settings, so that node fields inside it can be bound by
        // name. Problems there are then put down to the place handed in from outside.
        if (type.Is == Kind::Record)
            SetRecord(field.In(record), type.Fields, members, last ? last->At : at, label);
        else if (last)
            Set(field.In(record), type, *last, label);
        else
            BindByName(field.In(record), type, field.Name, at, label);
    }

    void Set(void* value, const FieldType& type, const Setting& setting, const std::string& label) const {
        if (type.Is == Kind::Record) {
            if (!setting.Text.empty()) setting.At.Fail(label + " is a record and takes no text");
            return SetRecord(value, type.Fields, setting.Members, setting.At, label);
        }
        // An element whose only member is `value` counts as that value: Speed with value="3" does
        // the same as the attribute Speed="3". The member brings its own place, so errors point to
        // it.
        if (setting.Members.size() == 1 && setting.Members[0].Name == "value")
            return Set(value, type, setting.Members[0], label);
        if (type.Is == Kind::List) return SetList(value, type, setting, label);
        if (!setting.Members.empty()) setting.At.Fail(label + " takes only a 'value'");
        // Empty text sets the reference to null. As the field has a setting, BindByName does not
        // run, so this is how a template keeps a reference from being bound by name.
        if (type.Is == Kind::Node)
            return type.SetTarget(
                value, setting.Text.empty() ? nullptr : Nearest(Resolve(setting.Text, type, setting.At, label), type));
        if (!type.Parse) setting.At.Fail(label + " cannot be set from a template");
        // Parse can fail in two ways: an exception gets the label and place from Blame, while a
        // false result is reported with the offending text and the expected type.
        if (!setting.At.Blame([&] { return type.Parse(value, setting.Text, setting.At.In->File); }, label))
            setting.At.Fail(fmt::format("{}: '{}' is not a valid {}", label, setting.Text, TypeName(*type.Class)));
    }

    void SetList(void* list, const FieldType& type, const Setting& setting, const std::string& label) const {
        const FieldType& item = type.Item();
        // Child elements come first and pieces of the text after them, whatever their order in the
        // file.
        std::vector<Setting> items = setting.Members;
        for (const Setting& member : items)
            if (!member.IsElement) member.At.Fail(fmt::format("{} is a list and has no '{}'", label, member.Name));
        for (std::string_view piece : SplitList(setting.Text, item))
            items.push_back({{}, std::string(piece), setting.At});

        // Without child elements, each name stands for all the nodes it matches, so the list can
        // be longer than the names: "Wheel" with four matches gives four entries. With child
        // elements, each item is set on its own through Set and gets a single node.
        if (item.Is == Kind::Node && setting.Members.empty()) {
            std::vector<SceneObject*> nodes;
            for (const Setting& name : items)
                std::ranges::copy(Resolve(name.Text, item, setting.At, label), std::back_inserter(nodes));
            return SetNodes(list, type, nodes);
        }
        // The list gets its final length before any item is written, as At needs the item to
        // exist.
        type.Reset(list, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            Set(type.At(list, i), item, items[i], fmt::format("{}[{}]", label, i));
    }

    // Each node must have what the item type picks; the callers ensure it by passing nodes that
    // went through Fitting.
    static void SetNodes(void* list, const FieldType& type, const std::vector<SceneObject*>& nodes) {
        type.Reset(list, nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) type.Item().SetTarget(type.At(list, i), type.Item().Pick(*nodes[i]));
    }

    /// A reference that no attribute speaks of takes the node named like it, at or under its own object.
    void BindByName(void* value, const FieldType& type, std::string_view name, const Place& at,
                    const std::string& label) const {
        const FieldType& node = type.Is == Kind::List ? type.Item() : type;
        // Only references, or lists of them, are bound by name; other fields keep the value they
        // were made with.
        if (node.Is != Kind::Node) return;
        // Unlike Resolve, this does not climb to the parents. The object itself is considered only
        // when nothing below it has the name.
        std::vector<SceneObject*> named = FindNodes(drafts, object, name, *at.In);
        if (named.empty() && object.Name() == name) named.push_back(&object);
        // A missing node is fine for a list or an optional reference, which stay as they are; for
        // a required one, Fitting reports it. A node that has the name but not the wanted class is
        // an error in all three cases.
        if (named.empty() && (type.Is == Kind::List || type.IsOptional)) return;
        named = Fitting(std::move(named), name, node, at, label);
        if (type.Is == Kind::List)
            SetNodes(value, type, named);
        else
            type.SetTarget(value, Nearest(named, type));
    }

    /// A name in an attribute is looked for under the object, then ever further up, as far as the file's root.
    std::vector<SceneObject*> Resolve(std::string_view path, const FieldType& type, const Place& at,
                                      const std::string& label) const {
        // A path with the template extension means another file, and refers to that template's
        // root.
        if (path.ends_with(Template::Extension)) {
            auto other = at.Blame([&] { return at.In->File.Load<Template>(path); }, label);
            return Fitting({other->Root().Get()}, path, type, at, label);
        }
        std::vector<SceneObject*> nodes;
        // The search widens by one ancestor at a time and stops at the first level with a match.
        // For an object Hand in Arm in Body, "Lamp" is sought below Hand, then below Arm, then
        // below Body, and each of these may also match by its own name.
        for (SceneObject* from = &object; from && nodes.empty(); from = from->Parent()) {
            nodes = FindNodes(drafts, *from, path, *at.In);
            if (nodes.empty() && from->Name() == path) nodes.push_back(from);
            // The root is searched before the loop ends, but nothing above it, so names in a used
            // template do not reach into the file that uses it.
            if (from == at.In->Root) break;
        }
        return Fitting(std::move(nodes), path, type, at, label);
    }

    static std::vector<SceneObject*> Fitting(std::vector<SceneObject*> nodes, std::string_view name,
                                             const FieldType& type, const Place& at, const std::string& label) {
        if (nodes.empty()) at.Fail(fmt::format("{}: there is no node named '{}'", label, name));
        // Nodes without the wanted class are passed over as long as one other match has it. The
        // result is never empty, which Nearest relies on.
        std::erase_if(nodes, [&](SceneObject* node) { return !type.Pick(*node); });
        if (nodes.empty()) at.Fail(fmt::format("{}: '{}' has no {}", label, name, TypeName(*type.Class)));
        return nodes;
    }

    // Nearest means highest in the tree, not closest to the object that refers to it. Among equals
    // the first found wins. The list must not be empty.
    static Object* Nearest(const std::vector<SceneObject*>& nodes, const FieldType& type) {
        return type.Pick(*std::ranges::min(nodes, {}, Depth));
    }

    const Drafts& drafts;
    SceneObject& object;
};

template <class T>
T ParseOrFail(const Setting& setting) {
    T value{};
    // The setting's name doubles as the type in the message, as in "'abc' is not a valid
    // position".
    if (!ParseValue(setting.Text, value))
        setting.At.Fail(fmt::format("'{}' is not a valid {}", setting.Text, setting.Name));
    return value;
}

// Reached only for settings that no component took, so a component with a field named `position`
// receives that attribute in place of the object. False means the name is unknown here too.
bool SetOnObject(SceneObject& object, const Setting& setting) {
    if (setting.Name == "active")
        object.SetActive(ParseOrFail<bool>(setting));
    else if (setting.Name == "layer")
        object.SetLayer(setting.At.Blame([&] { return Layers::Named(setting.Text); }));
    else if (setting.Name == "position")
        object.SetLocalPosition(ParseOrFail<Vec3>(setting));
    else if (setting.Name == "rotation")
        object.SetLocalRotation(ParseOrFail<Quat>(setting));
    else if (setting.Name == "scale")
        object.SetLocalScale(ParseOrFail<Vec3>(setting));
    else
        return false;
    return true;
}

/// The object's class has the first claim to an attribute, then its other components in order.
ComponentDraft* FindTaker(ObjectDraft& draft, std::string_view name) {
    // These two belong to the object even if a component has a field of that name.
    if (name == "active" || name == "layer") return nullptr;
    ComponentDraft* taker = nullptr;
    for (ComponentDraft& component : draft.Components)
        if ((!taker || component.IsClass) && HasField(component.Type->Fields, name)) taker = &component;
    return taker;
}

void HandOutAttributes(ObjectDraft& draft, SceneObject& object) {
    for (Setting& setting : draft.Attributes.List) {
        if (ComponentDraft* taker = FindTaker(draft, setting.Name)) {
            // The setting goes behind those the component already has, so it wins over an earlier
            // one for the same field. Its entry in the draft's list is left moved-from.
            taker->Settings.push_back(std::move(setting));
        } else if (!SetOnObject(object, setting)) {
            std::string offered = "name, active, layer, position, rotation, scale";
            for (const auto& component : draft.Components)
                offered += fmt::format("; {}: {}", component.Type->Name, ListNames(component.Type->Fields));
            setting.At.Fail(fmt::format("unknown {} '{}' (there are {})", setting.IsElement ? "element" : "attribute",
                                        setting.Name, offered));
        }
    }
}

template <class Visit>
void ForEachDraft(Drafts& drafts, SceneObject& object, const Visit& visit) {
    // An object without a draft is not visited, but the walk still goes on to its children.
    if (auto draft = drafts.find(&object); draft != drafts.end()) visit(draft->second, object);
    for (const auto& child : object.Children()) ForEachDraft(drafts, *child, visit);
}

}  // namespace

void SetFields(Drafts& drafts, SceneObject& root) {
    ForEachDraft(drafts, root, [](ObjectDraft& draft, SceneObject& object) {
        // Components are attached before the Prepare hooks run, so the hooks find them on the
        // object. Those that already have an owner are left alone.
        for (const ComponentDraft& component : draft.Components)
            if (!component.Made->Owner()) object.Attach(component.Made);
        for (const TemplateElement* element : draft.Elements)
            if (element->Prepare) draft.Attributes.At.Blame([&] { element->Prepare(object, draft.Attributes); });
        // Adopting comes after the hooks and before the handing out, so that components added by a
        // hook can receive attributes too.
        draft.Adopt(object);
        HandOutAttributes(draft, object);
    });
    // This needs a walk of its own: a reference may point to any object in the tree, and Fitting
    // would turn down a node whose component is not attached yet.
    ForEachDraft(drafts, root, [&](ObjectDraft& draft, SceneObject& object) {
        for (const ComponentDraft& component : draft.Components)
            FieldSetter(drafts, object)
                .SetRecord(ComponentType::Address(*component.Made), component.Type->Fields, component.Settings,
                           component.At, component.Type->Name);
    });
    // OnLoaded waits until the fields of the whole tree are set, so it can rely on other objects'
    // components as well as its own.
    ForEachDraft(drafts, root, [](ObjectDraft& draft, SceneObject&) {
        for (const ComponentDraft& component : draft.Components)
            component.At.Blame([&] { component.Made->OnLoaded(); }, component.Type->Name);
    });
}

}  // namespace vx::loading
