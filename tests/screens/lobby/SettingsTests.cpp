/*
 * Checks the settings popup from several sides: what the account and the managers hold, what the
 * mixer plays, what a race shows, and what is sent to the server. Scripts flip the switches, and
 * most tests then close the popup or relaunch before they read the result. Ear measures the sound
 * frame by frame, while RaceReading ties a switch to something visible in the race, so that one
 * loop can compare them all.
 */
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "engine/sound/mixer/Mixer.h"
#include "player/UserManager.h"
#include "race/camera/CameraManager.h"
#include "server/ServerManager.h"
#include "services/application/Application.h"
#include "tests/modes/RaceTest.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"

namespace vx {

namespace {

// Ends with a line break, so that further script lines can be added directly behind it.
constexpr const char* OpenSettings = "menu\nclick UITopBar/btnSettings\nrun 0.5\n";
constexpr const char* CloseSettings = "key Escape\nwait-gone UISettingsPopup\n";

TEST(SettingsPopup, EverySettingTakesEffectAndSurvivesARelaunch) {
    test::TestGame game;
    game.Play(OpenSettings);
    // A click flips a switch, so the expectations below are the opposite of what the game starts
    // with. The last entry is a tab, which sets the quality to 0.
    for (const char* control : {"toggleMusic", "toggleSFX", "toggleTags", "toggleSteering", "toggleAcceleration",
                                "toggleLeftHanded", "tabGraphics/btnTabs[0]"})
        game.Play(std::string("click UISettingsPopup/") + control);
    game.Play("drag UISettingsPopup/sliderTiltSens 400 0");

    // The same checks run twice, first on the closed popup and then after a relaunch, when the
    // values must come from what was saved.
    for (const char* then : {CloseSettings, "relaunch\nmenu"}) {
        SCOPED_TRACE(then);
        game.Play(then);
        EXPECT_FALSE(MusicManager::Instance()->IsMusicEnabled());
        EXPECT_FALSE(SoundManager::Instance()->IsSoundEnabled());
        // Fetched in each pass, because the relaunch lies between them.
        const auto user = UserManager::Me()->UserSaveData;
        EXPECT_FALSE(user->IsTagEnabled());
        EXPECT_TRUE(user->IsLeftHanded());
        EXPECT_TRUE(user->IsTilt());
        EXPECT_FALSE(user->IsAutoAcceleration());
        EXPECT_EQ(user->Quality(), 0);
        EXPECT_EQ(user->TiltSensitivity(), 1);
    }
}

/// Hears every frame that the mixer plays, for as long as it lives.
class Ear : public Object {
public:
    static Ref<Ear> Open() {
        Mixer::OpenOffline();
        auto ear = MakeRef<Ear>();
        // Listen then runs once per frame of the loop and draws the sound itself, which is why the
        // mixer was opened offline.
        Loop::On(Loop::Phase::Present).Add({ear, &Ear::Listen});
        return ear;
    }
    /// Since the last question.
    float Loudest() { return std::exchange(loudest, 0.0f); }

private:
    void Listen() {
        // A sixtieth of a second of sound for all channels together, to go with one frame.
        std::array<float, SoundStream::SampleRate / 60 * SoundStream::Channels> block{};
        Mixer::Render(block);
        for (const float sample : block) loudest = std::max(loudest, std::abs(sample));
    }
    float loudest = 0;
};

TEST(SettingsPopup, MusicAndEffectsFallSilentInTheMixer) {
    test::TestGame game;
    const auto ear = Ear::Open();
    // The menu's own effects come and go, so the music is heard without them.
    game.Play(std::string(OpenSettings) + "click UISettingsPopup/toggleSFX\nrun 2");
    // Asking also sets the peak back to zero, so this throws away what was heard so far, and the
    // next answer covers just the two seconds that follow.
    ear->Loudest();
    game.Play("run 2");
    EXPECT_GT(ear->Loudest(), 0.01f) << "the menu's music";

    game.Play("click UISettingsPopup/toggleMusic\nrun 1");
    ear->Loudest();
    // The click on toggleTags is there for its sound, which would be heard if the effects were
    // still on.
    game.Play("run 2\nclick UISettingsPopup/toggleTags\nrun 0.5");
    EXPECT_EQ(ear->Loudest(), 0) << "neither music nor effects";

    // The effects must be on in time for the sound of this very click.
    game.Play("click UISettingsPopup/toggleSFX\nrun 0.2");
    EXPECT_GT(ear->Loudest(), 0.01f) << "the switch that turns the effects on";
}

/// What the race shows of each switch, as the driver sees it.
struct RaceReading {
    // The path below UISettingsPopup.
    const char* control;
    // Gives the reading as text, so that visibility, side and distance can be compared in the same
    // way.
    std::function<std::string()> read;
};

std::string Shown(const char* target) {
    return drive::FindTarget(target) ? "shown" : "hidden";
}

std::string Side(const char* target) {
    // The target must be present. One that stands exactly in the middle counts as right.
    return drive::FindTarget(target)->WorldPosition().x < Canvas::Size().x / 2 ? "left" : "right";
}

using SettingsInTheRace = test::RaceTest;

TEST_F(SettingsInTheRace, EachSwitchChangesWhatTheRaceReadsFromIt) {
    const RaceReading readings[] = {
        {"toggleTags", [] { return Shown("UIIngameHUD/goNameTags"); }},
        {"toggleSteering", [] { return Shown("UIIngameHUD/btnLeft"); }},
        {"toggleAcceleration", [] { return Shown("UIIngameHUD/btnAcc"); }},
        {"toggleLeftHanded", [] { return Side("UIIngameHUD/btnBrake"); }},
        {"tabGraphics/btnTabs[0]",
         [] { return fmt::format("far {}", GameLogicManager::GetModule<CameraManager>()->GetCamera()->FarClip); }},
    };
    // Starts a race and leaves it running, so that steer can be called straight afterwards.
    const auto readAll = [&] {
        StartRacing();
        Play("run 0.5");
        std::vector<std::string> values;
        for (const auto& reading : readings) values.push_back(reading.read());
        return values;
    };
    // Steers for a moment towards the middle of the road, and gives how far the car went across.
    const auto steer = [&] {
        const float start = Car().GetPosition().x;
        Play(start < 0 ? "key Right 0.4" : "key Left 0.4");
        return std::abs(Car().GetPosition().x - start);
    };
    // Leaves the race for the menu, applies the given script lines in the popup and closes it,
    // which the next race needs to see them.
    const auto changeSettings = [&](const std::string& lines) {
        Play("restart\nmenu\nclick UITopBar/btnSettings\nrun 0.5\n" + lines +
             "\nkey Escape\nwait-gone UISettingsPopup");
    };

    const auto before = readAll();
    // The slider goes to its low end first, for the gentle steering measured below.
    std::string clicks = "drag UISettingsPopup/sliderTiltSens -400 0";
    for (const auto& reading : readings) clicks += fmt::format("\nclick UISettingsPopup/{}", reading.control);
    changeSettings(clicks);
    const auto after = readAll();
    for (size_t i = 0; i < std::size(readings); ++i)
        EXPECT_NE(before[i], after[i]) << readings[i].control << " still reads " << after[i];

    // The clicks have switched steering to tilt, and the next change moves the slider alone. Both
    // measurements are therefore of tilt, at low and at full sensitivity.
    const float gentle = steer();
    changeSettings("drag UISettingsPopup/sliderTiltSens 400 0");
    // Called for the race that it starts; the readings are not needed.
    readAll();
    EXPECT_GT(steer(), gentle * 2) << "tilt at full sensitivity";
}

TEST(SettingsPopup, SendsNothingWhenAllIsAsItWas) {
    test::TestGame game;
    game.Play(OpenSettings);
    // Counting begins once the popup is open, so commands sent on the way there do not matter.
    const auto commands = std::make_shared<int>(0);
    ServerManager::Instance()->OnCommandStarted.Add([commands] { ++*commands; });

    // The second click undoes the first, so closing finds nothing to send.
    game.Play("click UISettingsPopup/toggleMusic\nclick UISettingsPopup/toggleMusic");
    game.Play(CloseSettings);

    EXPECT_EQ(*commands, 0);
}

TEST(SettingsPopup, AChangeOfLanguageRestartsAndKeepsTheOpenChanges) {
    test::TestGame game;
    game.Play(OpenSettings);
    // Taken as a starting point, since the count need not be zero here.
    const int restarts = Application::RestartCount();

    // The popup is still open when the language changes, so the left-handed switch has not been
    // through a normal close and must survive the restart all the same.
    game.Play(R"(click UISettingsPopup/toggleLeftHanded
                 click UISettingsPopup/btnLanguage
                 click UISettingsLanguageSelectPopup/btnDE
                 wait UISplashMenu
                 menu)");

    EXPECT_EQ(Application::RestartCount(), restarts + 1);
    EXPECT_EQ(LocalizationData::GetLanguage(), LanguageType::DE);
    EXPECT_TRUE(UserManager::Me()->UserSaveData->IsLeftHanded());

    // Switched to EN outside the popup, the language is DE again after the relaunch: the choice
    // made in the popup is the one that lasts.
    LocalizationData::ChangeLocalization(LanguageType::EN);
    game.Play("relaunch\nmenu");
    EXPECT_EQ(LocalizationData::GetLanguage(), LanguageType::DE);
}

}  // namespace

}  // namespace vx
