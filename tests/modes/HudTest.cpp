/*
 * Drives the race HUD with scripted input and checks what the car does, what the texts say and
 * where the plates lie. StartRacing opens a race, Play feeds it script lines, and Car() and Hud()
 * look up the current objects afresh at each call. PlatesOutOfPlace turns the layout into a list
 * of faults, so an empty list is a pass and a failure prints the offenders. The last test needs no
 * race and builds a nitro bar from its own markup.
 */
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/render/Rendering.h"
#include "modes/hud/RaceProjection.h"
#include "modes/hud/UIIngameHUD_Nitro.h"
#include "modes/hud/UIIngameSelectControlPopup.h"
#include "tests/modes/RaceTest.h"
#include "tests/ui/UITest.h"
#include "tools/drive/script/Targets.h"

namespace vx::test {
namespace {

using RaceHud = RaceTest;

TEST_F(RaceHud, KeysAndButtonsDriveTheCar) {
    StartRacing();
    Play("run 1");
    const float start = Car().GetPosition().x;
    // The car is steered away from the side it is on, and the sign below makes that direction
    // positive: a move from 2 to 1 gives -1 * -1 = 1.
    const bool isOnTheLeft = start < 0;
    Play(isOnTheLeft ? "key Right 0.3" : "key Left 0.3");
    EXPECT_GT((Car().GetPosition().x - start) * (isOnTheLeft ? 1.f : -1.f), 0.3f);

    // Read again after the steering, so that the comparison covers the braking alone.
    const float speed = Car().Speed;
    Play("key Down 0.5");
    EXPECT_LT(Car().Speed, speed);

    // One nitro serves both inputs: the button switches it on, and the key then has to switch it
    // off.
    Car().AddNitro(1);
    Play("click UIIngameHUD/btnNitro\nrun 0.1");
    EXPECT_EQ(Car().NitroState, 1);
    Play("key Space\nrun 0.1");
    EXPECT_EQ(Car().NitroState, 0);
}

TEST_F(RaceHud, FormatsItsFigures) {
    StartRacing();
    // The crash timer below still counts down while the game is paused.
    GameModeManager::PauseGame(true);
    // These fractions are exact in binary, so 12.5, 37.5 and 62.5 are true ties, and a tie goes to
    // the even number: 12, 38 and 62.
    for (const auto& [progress, shown] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}}) {
        Hud()->SetRacePositions({{.position = 2, .progress = progress}});
        Play(fmt::format("expect UIIngameHUD/goProgress/txtProgress {}", shown));
    }
    // Speeds are padded to three digits, so 87 reads 0 8 7.
    Hud()->SetSpeed(87);
    Play("expect UIIngameHUD/goSpeed 0 8 7 km/h");
    // One ends on a frame, and the other between two.
    for (const auto& [seconds, shown] : {std::pair{3.75f, "3.75"}, {3.76f, "3.76"}}) {
        Hud()->SetCrash(seconds);
        Play(fmt::format("expect UIIngameHUD/txtCrashTimer {}\nrun 3.5\nwait UIIngameHUD/goCrashed 0", shown));
        // The text is read before each step, so when the loop ends it is the one from the last
        // frame that still showed the timer. The limit of 60 frames keeps a timer that never goes
        // from hanging the test.
        std::string lastShown;
        for (int frame = 0; frame < 60 && drive::FindTarget("UIIngameHUD/goCrashed"); ++frame) {
            lastShown = drive::TextOf(drive::FindTarget("UIIngameHUD/txtCrashTimer")->Owner());
            game.Driver().Step();
        }
        // The countdown has to reach zero on screen even when the time runs out between two
        // frames, rather than vanish at a small remainder.
        EXPECT_EQ(lastShown, "0.00") << shown;
        Play("wait-gone UIIngameHUD/goCrashed 0");
    }
}

/// The group of the race HUD that an element belongs to; empty outside it.
const SceneObject* GroupOf(const SceneObject& element) {
    // Climbs until the parent is goRaceStarted, so goRaceStarted/a/b gives a. The loop stops at
    // the root, which has no parent to ask for a name.
    for (const SceneObject* at = &element; at->Parent(); at = at->Parent())
        if (at->Parent()->Name() == "goRaceStarted") return at;
    return nullptr;
}

/// The plates of the HUD that cross the screen's margins, with the lean that any of them may have, and those of its
/// groups that overlap a plate of another group. The tags float over the cars, and are left out of the second.
std::vector<std::string> PlatesOutOfPlace(const Ref<SceneObject>& hud) {
    constexpr float Side = 56, Bottom = 48, Lean = 0.2126f;  // The tangent of 12 degrees.
    std::vector<std::string> faults;
    std::vector<Ref<GuiRect>> placed;
    // Read at each call, because the tests change the size of the window between calls.
    const Vec2 screen = Canvas::Size();
    for (const Ref<GuiRect>& element : drive::ShownElements(hud)) {
        // What pops up over a car goes where the car is.
        const std::string target = drive::TargetOf(*element->Owner());
        if (!element->GetComponent<Plate>() || target.find("goNitoAdded") != std::string::npos) continue;
        const Rect area = element->WorldRect();
        // A plate that leans about its middle sticks out on each side by half its height times the
        // tangent: 100 high gives about 10.6.
        const float lean = Lean * area.height / 2;
        // Here y grows upwards, so area.y is the lower edge. The upper edge keeps the same margin
        // as the sides.
        if (area.x - lean < Side || area.Max().x + lean > screen.x - Side || area.y < Bottom ||
            area.Max().y > screen.y - Side)
            faults.push_back(fmt::format("{} at {} {} {} {}", target, area.x, area.y, area.width, area.height));
        const SceneObject* group = GroupOf(*element->Owner());
        // Only plates met earlier are in the list, so a pair is compared once and no plate meets
        // itself. Plates without a group, or in the same one, may overlap.
        for (const Ref<GuiRect>& other : placed)
            if (const SceneObject* otherGroup = GroupOf(*other->Owner());
                group && otherGroup && otherGroup != group && area.Overlaps(other->WorldRect()))
                faults.push_back(fmt::format("{} over {}", target, drive::TargetOf(*other->Owner())));
        placed.push_back(element);
    }
    return faults;
}

TEST_F(RaceHud, NitroSwellsThePlatesWithoutPushingAnyOverTheScreensMarginsOrEachOther) {
    using testing::IsEmpty;
    StartRacing();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1560, 720}}) {
        Screen::SetSize(width, height);
        // Gives the layout time to settle after the change of size.
        Play("run 0.5");
        EXPECT_THAT(PlatesOutOfPlace(Hud()->Owner()), IsEmpty()) << width << 'x' << height << " before the nitro";
        Car().AddNitro(1);
        Play("key Space\nrun 0.7");
        // The scale must have reached its full 1.07, or the next check would pass on a layout that
        // is still growing. At that scale an edge 600 units from the pivot moves out by 42.
        ASSERT_FLOAT_EQ(drive::FindTarget("UIIngameHUD/goRaceStarted")->Owner()->LocalScale().x, 1.07f);
        EXPECT_THAT(PlatesOutOfPlace(Hud()->Owner()), IsEmpty()) << width << 'x' << height << " with the nitro";
        // The same key ends the nitro, and the plates must shrink back into place.
        Play("key Space\nrun 0.7");
        EXPECT_THAT(PlatesOutOfPlace(Hud()->Owner()), IsEmpty()) << width << 'x' << height << " after the nitro";
    }
}

// The camera draws in the canvas's part of the screen, so a point of the race stays where the interface has it, within
// a pixel.
TEST_F(RaceHud, KeepsItsFramingWhileTheWindowChangesShape) {
    StartRacing();
    // The car has to stand still, or its own movement would count as a shift of the framing.
    GameModeManager::PauseGame(true);
    Play("run 0.1");
    // Measured from the centre, because the canvas itself may change size with the window and an
    // offset from a corner would change with it.
    const auto fromCentre = [] { return Vec2(ProjectToCanvas(Car().GetPosition())) - Canvas::Size() / 2.f; };
    const Vec2 wide = fromCentre();
    for (const auto& [width, height] : {std::pair{700, 1200}, {1080, 1920}, {2436, 1125}, {3440, 1440}, {1280, 720}}) {
        Screen::SetSize(width, height);
        Play("run 0.1");
        // The distance is in canvas units and the limit in pixels: 0.4 units at 2 pixels each is
        // 0.8 and passes.
        EXPECT_LT(glm::distance(fromCentre(), wide) * Canvas::PixelsPerUnit(), 1) << width << 'x' << height;
    }
}

TEST_F(RaceHud, FollowsTheSettingsForTagsAndHand) {
    // Both settings are made before the race, so the HUD opens with them.
    Me()->UserSaveData->SetIsTagEnabled(false);
    Me()->UserSaveData->SetIsLeftHanded(true);
    StartRacing();
    Play("run 0.5\nwait-gone UIIngameHUD/goNameTags 0\nlint");
    EXPECT_LT(drive::FindTarget("UIIngameHUD/btnBrake")->WorldPosition().x, Canvas::Size().x / 2);
    EXPECT_GT(drive::FindTarget("UIIngameHUD/btnLeft")->WorldPosition().x, Canvas::Size().x / 2);
}

TEST_F(RaceHud, ThePickerSwitchesToManualGasAtOnceAndForGood) {
    StartRacing();
    Play("click UIIngameHUD/btnControls\nclick UIIngameSelectControlPopup/btnTouchManual\nwait UIIngameHUD/btnAcc 1");
    const float speed = Car().Speed;
    // Nothing is pressed here, so the car must lose speed. With automatic gas still on it would
    // not coast.
    Play("run 0.5");
    const float coasting = Car().Speed;
    EXPECT_LT(coasting, speed);
    Play("key Up 0.5");
    EXPECT_GT(Car().Speed, coasting);
    // The relaunch shows that the choice outlives the session and was not just held in memory.
    Play("key Escape\nwait-gone UIIngameSelectControlPopup\nkey Escape\nrun 0.5\nwait UIIngameHUD 0\nrelaunch\nmenu");
    EXPECT_FALSE(Me()->UserSaveData->IsAutoAcceleration());
}

TEST_F(RaceHud, ThePickerSendsOnlyAChangeEvenIfClosedAtOnce) {
    // The order matters, since Sent counts over the whole test: the first pass picks what is
    // already set and sends nothing, the second makes the one change.
    for (const bool isTilt : {false, true}) {
        Play("show UIIngameSelectControlPopup");
        const auto picker = UIController::Instance()->GetPanel<UIIngameSelectControlPopup>();
        picker->SelectControl(isTilt, true);
        // Closed with no frame in between, so a choice that still waits to be sent must not be
        // lost.
        picker->Close();
        Play("wait-gone UIIngameSelectControlPopup");
        EXPECT_EQ(Sent(ServerCmd::user_setUserSettings), isTilt ? 1 : 0);
        EXPECT_EQ(Me()->UserSaveData->IsTilt(), isTilt);
    }
}

using NitroBar = UITest;

TEST_F(NitroBar, EachGlowShinesAtMostAtItsOwnAlpha) {
    // The two plain glows share a name but not an alpha, so a bar that faded both to one common
    // value would fail.
    const auto bar = Make<UIIngameHUD_Nitro>(R"(
        <Box class="UIIngameHUD_Nitro">
          <Box name="trScalable">
            <Plate name="activeGlow" look="bar" alpha="0.5"/>
            <Plate name="activeGlow" look="bar" alpha="0.25"/>
            <Plate name="activeGlowBoosted" look="bar" alpha="0.8"/>
            <Plate name="activeGlowHasted" look="bar" alpha="0.6"/>
            <Use widget="HudBar" name="pbBack"/>
            <Use widget="HudBar" name="pb"/>
            <Box name="goActive"/>
            <Box name="goNitroAddedFX"><Text name="txtNitroAddedFXAmount"/></Box>
          </Box>
        </Box>)");
    const auto glowsOf = [&](const char* name) {
        std::vector<float> alphas;
        for (const auto& element : bar->Owner()->GetComponentsInChildren<GuiRect>(true))
            if (element->Owner()->Name() == name) alphas.push_back(element->Alpha());
        return alphas;
    };
    using testing::ElementsAre;
    using testing::FloatNear;
    const auto near = [](float alpha) { return FloatNear(alpha, 0.001f); };
    // The last three are factors of 0 or 1 on the alpha from the markup: a Boost of 1 on 0.8
    // expects 0.8.
    struct Case {
        bool Active, Boosted, Hasted;
        float Plain, Boost, Haste;
    };
    // One bar goes through all the cases, so each starts from the glows of the one before. When
    // boosted and hasted at once, both of those glows shine and the plain ones go out.
    for (const Case& c :
         {Case{true, false, false, 1, 0, 0}, {true, true, true, 0, 1, 1}, {false, false, false, 0, 0, 0}}) {
        bar->Set(1, 0.5f, c.Active, c.Boosted, c.Hasted);
        // Long enough for the fades to end before the alphas are read.
        RunFor(2);
        EXPECT_THAT(glowsOf("activeGlow"), ElementsAre(near(0.5f * c.Plain), near(0.25f * c.Plain)));
        EXPECT_THAT(glowsOf("activeGlowBoosted"), ElementsAre(near(0.8f * c.Boost)));
        EXPECT_THAT(glowsOf("activeGlowHasted"), ElementsAre(near(0.6f * c.Haste)));
    }
}

}  // namespace
}  // namespace vx::test
