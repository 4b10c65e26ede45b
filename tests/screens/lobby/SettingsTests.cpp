#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "data/texts/LocalizationData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/application/Application.h"
#include "tests/support/game/TestGame.h"

namespace vx {

namespace {

constexpr const char* OpenSettings = "menu\nclick UITopBar/btnSettings\nrun 0.5\n";
constexpr const char* CloseSettings = "key Escape\nwait-gone UISettingsPopup\n";

TEST(SettingsPopup, EverySettingTakesEffectAndSurvivesARelaunch) {
    test::TestGame game;
    game.Play(OpenSettings);
    for (const char* control : {"toggleMusic", "toggleSFX", "toggleTags", "toggleSteering", "toggleAcceleration",
                                "toggleLeftHanded", "tabGraphics/btnTabs[0]"})
        game.Play(std::string("click UISettingsPopup/") + control);
    game.Play("drag UISettingsPopup/sliderTiltSens 400 0");

    for (const char* then : {CloseSettings, "relaunch\nmenu"}) {
        SCOPED_TRACE(then);
        game.Play(then);
        EXPECT_FALSE(MusicManager::Instance()->IsMusicEnabled());
        EXPECT_FALSE(SoundManager::Instance()->IsSoundEnabled());
        const auto user = UserManager::Me()->UserSaveData;
        EXPECT_FALSE(user->IsTagEnabled());
        EXPECT_TRUE(user->IsLeftHanded());
        EXPECT_TRUE(user->IsTilt());
        EXPECT_FALSE(user->IsAutoAcceleration());
        EXPECT_EQ(user->Quality(), 0);
        EXPECT_EQ(user->TiltSensitivity(), 1);
    }
}

TEST(SettingsPopup, SendsNothingWhenAllIsAsItWas) {
    test::TestGame game;
    game.Play(OpenSettings);
    const auto commands = std::make_shared<int>(0);
    ServerManager::Instance()->OnCommandStarted.Add([commands] { ++*commands; });

    game.Play("click UISettingsPopup/toggleMusic\nclick UISettingsPopup/toggleMusic");
    game.Play(CloseSettings);

    EXPECT_EQ(*commands, 0);
}

TEST(SettingsPopup, AChangeOfLanguageRestartsAndKeepsTheOpenChanges) {
    test::TestGame game;
    game.Play(OpenSettings);
    const int restarts = Application::RestartCount();

    game.Play(R"(click UISettingsPopup/toggleLeftHanded
                 click UISettingsPopup/btnLanguage
                 click UISettingsLanguageSelectPopup/btnDE
                 wait UISplashMenu
                 menu)");

    EXPECT_EQ(Application::RestartCount(), restarts + 1);
    EXPECT_EQ(LocalizationData::GetLanguage(), LanguageType::DE);
    EXPECT_TRUE(UserManager::Me()->UserSaveData->IsLeftHanded());

    LocalizationData::ChangeLocalization(LanguageType::EN);
    game.Play("relaunch\nmenu");
    EXPECT_EQ(LocalizationData::GetLanguage(), LanguageType::DE);
}

}  // namespace

}  // namespace vx
