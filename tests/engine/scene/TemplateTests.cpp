/*
 * Checks how markup turns into objects and component fields, how one template uses and overrides
 * another, how live trees are copied and what the errors say. The components at the top exist to
 * offer one field of each kind, and the templates that the tests refer to by name come from an
 * in-memory bundle set up before each test. Parsing yields a template whose components are not
 * running, and Instantiate makes the live objects from it.
 */
#include "base/Curve.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateVocabulary.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

VX_ENUM(Shade, Plain = 0, Glossy = 4);

class Label : public Component {
public:
    std::string Text;
    int Size = 0;
    // The lists after the base class are the public, protected and private members. A field that
    // is missing from them is unknown to code that works from the description.
    BOOST_DESCRIBE_CLASS(Label, (Component), (Text, Size), (), ())
};
VX_COMPONENT(Label);

struct Mount {
    Ref<SceneObject> Place;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct.
    vx::Shade Shade = Shade::Plain;
    BOOST_DESCRIBE_CLASS(Mount, (), (Place, Shade), (), ())
};

struct Pivot {
    // An OptionalRef may stay empty, whereas a plain Ref that finds no node is an error, as the
    // cases for Popup.title show.
    OptionalRef<SceneObject> Node;
    Vec2 Angles;
    BOOST_DESCRIBE_CLASS(Pivot, (), (Node, Angles), (), ())
};

class Rig : public Component {
public:
    Color Tint;
    Curve Fade;
    LayerMask Sees;
    std::vector<Vec3> Points;
    std::vector<Mount> Mounts;
    Pivot Turn;
    std::vector<Ref<Label>> Lamps;
    OptionalRef<Label> Card;
    BOOST_DESCRIBE_CLASS(Rig, (Component), (Tint, Fade, Sees, Points, Mounts, Turn, Lamps, Card), (), ())
};
VX_COMPONENT(Rig);

class Popup : public Component {
public:
    Ref<Label> Title() const { return title; }

private:
    // Private, yet set from markup, since it is described in the list of private members. Without
    // an attribute it looks for a node with the field's own name.
    Ref<Label> title;
    BOOST_DESCRIBE_CLASS(Popup, (Component), (), (), (title))
};
VX_COMPONENT(Popup);

class FuelPopup : public Popup {
public:
    Ref<Label> Caption;
    std::string CaptionAtWake;
    // Keeps what the caption said at this moment, which shows whether references and overrides
    // were in place before waking.
    void OnWake() override { CaptionAtWake = Caption->Text; }
    BOOST_DESCRIBE_CLASS(FuelPopup, (Popup), (Caption), (), ())
};
VX_COMPONENT(FuelPopup);

class TemplateTest : public testing::Test {
protected:
    void SetUp() override {
        // Makes <Note> an object with a Label. As Label has no field "style", the attribute has to
        // be taken out here or it would count as unknown. The size is only a default, so a size
        // that is given later can replace it.
        TemplateVocabulary::AddElement(
            "Note", {.Components = {"Label"}, .Prepare = [](SceneObject&, TemplateAttributes& attributes) {
                         if (attributes.Take("style") == "large") attributes.SetDefault("Size", "40");
                     }});
        // An empty optional means that there is no such constant, and the use of its name is then
        // reported as having no value.
        TemplateVocabulary::SetConstants(
            [](std::string_view name) { return name == "huge" ? std::optional<std::string>("90") : std::nullopt; });
        // Loop uses itself on its second line, which is the place that the error test expects.
        Assets::SetResources(
            Bundle::FromMemory("resources", {{"widgets/Frame.xml", R"(
            <Object class="Popup">
              <Param name="heading"/> <Param name="note" default=""/>
              <Note name="title" Text="$heading" style="large"/>
              <Note name="Caption" Text="the frame's own"/>
              <Note name="note" if="$note"/>
              <Object name="body"><Slot/></Object>
              <Object name="footer"><Slot name="footer"><Object name="ok"/></Slot></Object>
            </Object>)"},
                                             {"widgets/Card.xml", "<Note Text='card'/>"},
                                             {"Loop.xml", "<Object>\n<Use template='Loop'/></Object>"}}));
    }
};

TEST_F(TemplateTest, SetsFieldsOfEveryKind) {
    auto rig = Instantiate(Template::Parse(R"(
        <Object position="1 2 3" layer="7">
          <Rig Tint="#FF0000/0.5" Fade="0 0, 2 1" Sees="all -7" Points="1 2 3, 4 5 6" Turn.Angles="-20 20"
               Card="Card.xml" enabled="false">
            <Turn Node="wheels"/>
            <Mounts><Item Place="wheels/left" Shade="glossy"/><Item Place="."/></Mounts>
          </Rig>
          <Object name="wheels" active="false"><Object name="left"/></Object>
          <Note name="Lamps" repeat="3" Text="$$${index}0" Size="$huge"/>
        </Object>)"))
                   ->GetComponent<Rig>();

    EXPECT_EQ(rig->Owner()->Position(), Vec3(1, 2, 3));
    // The object is on layer 7, the very one that "all -7" leaves out.
    EXPECT_FALSE(rig->IsEnabled() || rig->Sees.Contains(rig->Owner()->Layer()));
    EXPECT_EQ(rig->Tint, (Color{1, 0, 0, 0.5f}));
    // The curve runs from 0 at time 0 to 1 at time 2, so a quarter of the way along it is 0.25.
    EXPECT_FLOAT_EQ(rig->Fade.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(rig->Points, (std::vector<Vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(rig->Turn.Angles, Vec2(-20, 20));
    // The node comes after the component in the markup, so references can only be resolved once
    // the tree is complete.
    EXPECT_EQ(rig->Turn.Node, rig->Owner()->Find("wheels"));
    EXPECT_FALSE(rig->Turn.Node->IsActive());
    ASSERT_EQ(rig->Mounts.size(), 2u);
    EXPECT_EQ(rig->Mounts[0].Place, rig->Owner()->Find("wheels/left"));
    EXPECT_EQ(rig->Mounts[0].Shade, Shade::Glossy);
    EXPECT_EQ(rig->Mounts[1].Place, rig->Owner());
    ASSERT_EQ(rig->Lamps.size(), 3u);
    // "$$" is a plain dollar sign, and the braces keep the index apart from the 0 behind it: index
    // 2 gives "$20".
    EXPECT_EQ(rig->Lamps[2]->Text, "$20");
    EXPECT_EQ(rig->Lamps[2]->Size, 90);
    // The field holds the component of a template, which does not run. A live card has to be
    // instantiated from it, as below.
    EXPECT_FALSE(rig->Card->IsRunning());
    EXPECT_EQ(Instantiate(rig->Card, rig->Owner())->Text, "card");
}

TEST_F(TemplateTest, UsesAnotherWithParametersSlotsAndOverrides) {
    auto source = Template::Parse(R"(
        <Object class="FuelPopup" use="Frame" heading="Refill">
          <Note name="Caption" Text="mine"/>
          <Object name="cancel" slot="footer"/>
          <Set node="title" Size="12"/>
        </Object>)");
    auto popup = Instantiate(source->Root()->GetComponent<FuelPopup>());

    // The derived FuelPopup takes the place of the frame's Popup instead of being added beside it.
    EXPECT_EQ(popup->Owner()->Components().size(), 1u);
    EXPECT_EQ(popup->Title()->Text, "Refill");
    // The <Set> wins over the 40 that the "large" style gave as a default.
    EXPECT_EQ(popup->Title()->Size, 12);
    EXPECT_EQ(popup->CaptionAtWake, "mine");
    // A child without a slot attribute goes into the unnamed slot, and this caption is chosen over
    // the frame's own node of the same name.
    EXPECT_EQ(popup->Caption->Owner()->PathName(), "Template/body/Caption");
    EXPECT_TRUE(popup->Owner()->Find("footer/cancel"));
    // What the user puts into a slot replaces the slot's default content. The plain frame below,
    // which gets nothing for it, keeps its "ok".
    EXPECT_FALSE(popup->Owner()->Find("footer/ok") || popup->Owner()->Find("note"));

    auto plain = Instantiate(Assets::Load<Template>("Frame"));
    EXPECT_TRUE(plain->Find("footer/ok"));
    EXPECT_EQ(plain->GetComponent<Popup>()->Title()->Size, 40);
}

TEST_F(TemplateTest, ACopyOfALiveTreeRedirectsOnlyReferencesInsideIt) {
    auto root = Instantiate(Template::Parse(R"(
        <Object>
          <Object name="part" class="Rig" Lamps="inner outer"><Note name="inner"/></Object>
          <Note name="outer"/>
        </Object>)"));
    auto original = root->Find("part")->GetComponent<Rig>();
    // Changed after instantiation, so the copy can only have this text from the live object and
    // not from the template.
    original->Lamps[0]->Text = "changed";
    auto copy = Instantiate(original, Vec3(5, 0, 0), Quat(), root);

    EXPECT_EQ(copy->Lamps[0]->Owner()->Parent(), copy->Owner().Get());
    EXPECT_EQ(copy->Lamps[0]->Text, "changed");
    // The outer label is not part of the copied tree, so both rigs share it.
    EXPECT_EQ(copy->Lamps[1], original->Lamps[1]);
    EXPECT_EQ(copy->Owner()->Position(), Vec3(5, 0, 0));
}

TEST_F(TemplateTest, ErrorsNameTheFileTheLineAndTheField) {
    for (auto [body, message] : {
             std::pair{"<Popup/>", "Template.xml:2: Popup.title: there is no node named 'title'"},
             {"<Popup title='x'/><Object name='x'/>", "Template.xml:2: Popup.title: 'x' has no"},
             {"<Note Size='big'/>", "Template.xml:2: Label.Size: 'big' is not a valid int"},
             {"<Note Sise='1'/>", "Template.xml:2: unknown attribute 'Sise'"},
             {"<Lable/>", "Template.xml:2: unknown element 'Lable'"},
             {"<Object class='Lable'/>", "Template.xml:2: there is no component class 'Lable'"},
             {"<Rig><Mounts><Item Place='.' Shade='matt'/></Mounts></Rig>", "Rig.Mounts[0].Shade: 'matt'"},
             {"<Rig Turn.Angel='1'/>", "Template.xml:2: Rig.Turn has no field 'Angel'"},
             {"<Rig Card='Gone.xml'/>", "Template.xml:2: Rig.Card: Gone.xml: no such"},
             {"<Note Text='$nothing'/>", "Template.xml:2: $nothing has no value"},
             {"<Object position='1 2'/>", "Template.xml:2: '1 2' is not a valid position"},
             {"<Object layer='32'/>", "Template.xml:2: there is no layer 32"},
             {"<Object repeat='-1'/>", "Template.xml:2: cannot repeat"},
             {"<Use widget='Frame'><Object slot='side'/></Use>", "Template.xml:2: there is no slot 'side'"},
             {"<Use widget='Frame'><Set node='tilte'/></Use>", "Template.xml:2: there is no node named 'tilte'"},
             {"<Use template='Loop'/>", "Loop.xml:2: Loop.xml uses itself"},
             {"<Object name=>", "Template.xml:2: "},
         })
        EXPECT_THAT([&] { Template::Parse(std::string("<Object>\n") + body + "\n</Object>"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(message)));
}

}  // namespace
}  // namespace vx
