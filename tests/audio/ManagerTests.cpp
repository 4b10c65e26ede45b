/*
 * Plays effects and music through SoundManager and MusicManager and checks both what is heard and
 * which sources, volumes and objects remain. Sources come from templates, Listen moves time on by
 * sixtieths of a second, and Playing then finds what still sounds below the SoundManager's owner.
 * The fixture must set up audio before it initialises the SoundManager; one test at the end does
 * without that setup on purpose. Most waits are picked to fall just before or just after the end
 * of a clip or a fade.
 */
#include "audio/AudioSetup.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/engine/sound/Listening.h"

namespace vx {
namespace {

Ref<SoundSource> NewSource(SoundType type) {
    return Instantiate(Assets::Load<Template>("sounds/" + ToString(type)))->GetComponentInChildren<SoundSource>();
}

// Sources outside the manager's owner are not seen here, even when they play.
std::vector<Ref<SoundSource>> Playing() {
    auto sources = SoundManager::Instance()->Owner()->GetComponentsInChildren<SoundSource>();
    std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    return sources;
}

class Audio : public test::Listening {
protected:
    Audio() {
        SetUpAudio();
        SoundManager::Init(true);
    }
};

TEST_F(Audio, EveryInterfaceEffectIsHeardAndEndsInSilence) {
    // Relies on the order of SoundType: the interface effects stand before Game_Crash.
    for (SoundType type : EnumValues<SoundType>()) {
        if (type >= SoundType::Game_Crash) continue;
        SoundManager::PlaySound(type);
        ASSERT_EQ(Playing().size(), 1U) << type;
        // Two frames more than the clip: one of half a second is given 30 + 2, so a sound that
        // does not loop has ended by the next check.
        const auto heard = Listen(static_cast<int>(Playing()[0]->Clip->Length() * 60) + 2);
        EXPECT_GT(heard.Peak(), 0.05f) << type;
        EXPECT_EQ(Playing().size(), type == SoundType::UITickLoop ? 1U : 0U) << type;
        // Ends the looping tick, which would otherwise be counted among the next type's playing
        // sources.
        SoundManager::StopSound(type);
    }
}

TEST_F(Audio, SwitchedOffEffectsDoNotStartButCanBeStopped) {
    // The loop starts while effects are on, so the stop below is tried on a sound that really
    // plays.
    SoundManager::PlaySound(SoundType::UITickLoop);
    SoundManager::SetEnabled(false);
    SoundManager::StopSound(SoundType::UITickLoop);
    Listen(1);

    SoundManager::PlayWhoosh();
    SoundManager::PlaySoundAndDestroy(SoundType::UIBoom);
    SoundManager::PlaySound(NewSource(SoundType::Game_Crash));
    // Nothing plays this one explicitly: a siren starts by itself when it is instantiated, and
    // that too must stay silent.
    NewSource(SoundType::Game_PoliceSiren);
    EXPECT_EQ(Listen(20).Peak(), 0);
}

TEST_F(Audio, OneShotCopyGoesWhenItsClipHasEnded) {
    const auto car = SceneObject::Create("Car");
    // The copy becomes a child of the car. It is still there after 30 frames and gone after 40, so
    // the child count follows the clip's end.
    SoundManager::PlaySoundAndDestroy(Assets::Load<Template>("sounds/Game_Crash2")->Root()->GetComponent<SoundSource>(),
                                      car);
    EXPECT_GT(Listen(30).Peak(), 0.1f);
    EXPECT_EQ(car->ChildCount(), 1);
    Listen(10);
    EXPECT_EQ(car->ChildCount(), 0);

    test::LogCapture log;
    SoundManager::PlaySoundAndDestroy(SoundType::None);
    SoundManager::PlaySoundAndDestroy(SoundType::Game_Whoosh);
    // The whole log is compared, which also shows that SoundType::None is passed over without a
    // message.
    EXPECT_EQ(log.Text(), "Sfx not found for Game_Whoosh\n");
}

TEST_F(Audio, TypeRegisteredTwiceIsAnError) {
    // A second tick below the manager's owner gives its type two sources by the time Init runs
    // again.
    Instantiate(Scenes::Find("Sound_UITick"), SoundManager::Instance()->Owner());
    EXPECT_THROW(SoundManager::Init(true), std::runtime_error);
}

TEST_F(Audio, AClipStartsFiveTimesUntilAPlayEndsIsStoppedOrLosesItsSource) {
    using Release = std::function<void(const Ref<SoundSource>&)>;
    // Each pair frees a start in another way. The first waits: 20 frames before the sixth is tried
    // and 20 after outlast the crash clip, so all its plays end. The others free only the first
    // source's start, by stopping it or destroying its object.
    for (const auto& [type, release] : std::vector<std::pair<SoundType, Release>>{
             {SoundType::Game_Crash2, [&](auto&) { Listen(20); }},
             {SoundType::UITickLoop, [](auto& source) { SoundManager::StopSound(source); }},
             {SoundType::UITickLoop, [](auto& source) { source->Owner()->DestroyNow(); }}}) {
        std::vector<Ref<SoundSource>> sources;
        for (int i = 0; i < 5; ++i) SoundManager::PlaySound(sources.emplace_back(NewSource(type)));
        EXPECT_TRUE(sources.back()->IsPlaying());
        // The crash must still be playing when the sixth is refused, hence the short wait. A loop
        // gets a full second, which shows that time alone gives no start back.
        Listen(sources[0]->Loop ? 60 : 20);
        const auto sixth = NewSource(type);
        SoundManager::PlaySound(sixth);
        EXPECT_FALSE(sixth->IsPlaying()) << type;

        release(sources[0]);
        Listen(1);
        SoundManager::PlaySound(sixth);
        EXPECT_TRUE(sixth->IsPlaying()) << type;
        // Clears the remaining sources, since the last two cases share a clip and would otherwise
        // share its count.
        Scenes::Load("Empty");
        Listen(1);
    }
}

TEST_F(Audio, SirenOutlivesItsSceneByAFade) {
    Instantiate(Assets::Load<Template>("sounds/Game_PoliceSiren"));
    const auto siren = Playing().at(0);
    Scenes::Load("Empty");
    EXPECT_GT(Listen(30).Peak(), 0.01f);
    // Thirty frames are half a second, and half the volume is left; by 65 frames the source has
    // been destroyed.
    EXPECT_NEAR(siren->Volume, 0.5f, 0.05f);
    Listen(35);
    EXPECT_FALSE(siren.IsAlive());
}

TEST_F(Audio, MusicCrossfadesBetweenStatesAndPlaysOnWhileMuted) {
    MusicManager::SwitchState(MusicState::Menu);
    const auto menu = Playing().at(0);
    EXPECT_THAT(menu->Clip->Name(), testing::HasSubstr("Menu"));
    MusicManager::SetEnabled(false);
    // The 131 frames in silence are longer than a whole crossfade, so the track has to survive
    // them to be heard soon after the sound returns.
    Listen(1);
    EXPECT_EQ(Listen(130).Peak(), 0);
    MusicManager::SetEnabled(true);
    MusicManager::SwitchState(MusicState::Menu);
    EXPECT_GT(Listen(20).Peak(), 0.1f);

    MusicManager::SwitchState(MusicState::Ingame);
    Listen(60);
    EXPECT_EQ(Playing().size(), 2U);
    // Sixty frames into the switch both tracks sound and the old one is at 0.25; after 125 only
    // the new one is left. That fits a fade of two seconds, from 0.5 down.
    EXPECT_NEAR(menu->Volume, 0.25f, 0.02f);
    Listen(65);
    ASSERT_EQ(Playing().size(), 1U);
    EXPECT_THAT(Playing()[0]->Clip->Name(), testing::HasSubstr("Race"));
}

TEST_F(Audio, TrackThatIsPickedAgainSurvivesItsFadeOutAndAFadeOfNoTimeIsImmediate) {
    // The sources come back in the order of the tree: music[0] is Slow, with a fade of half a
    // second or 30 frames, and music[1] is Sudden, with none.
    const auto music = Instantiate(Template::Parse(R"(<Object>
        <MusicManager>
          <menuMusic><Item audio="Slow" volume="0.8" fade="0.5"/></menuMusic>
          <ingameMusic><Item audio="Sudden" volume="0.6" fade="0"/></ingameMusic>
        </MusicManager>
        <Object name="Slow" class="SoundSource" Clip="Skid" Loop="true"/>
        <Object name="Sudden" class="SoundSource" Clip="NitroLoop" Loop="true"/>
      </Object>)"))
                           ->GetComponentsInChildren<SoundSource>();
    MusicManager::SwitchState(MusicState::Menu);
    Listen(40);
    MusicManager::SwitchState(MusicState::Ingame);
    // No frame has passed since the switch, so the volume must have been set within the call.
    EXPECT_EQ(music[1]->Volume, 0.6f);
    Listen(10);
    MusicManager::SwitchState(MusicState::Menu);
    EXPECT_FALSE(music[1]->IsPlaying());
    // Slow had faded out for 10 of its 30 frames when it was picked again. Forty more would have
    // let that fade stop it, had it not been called off.
    Listen(40);
    EXPECT_TRUE(music[0]->IsPlaying());
    EXPECT_FLOAT_EQ(music[0]->Volume, 0.8f);
}

TEST(AudioWithoutManagers, EveryCallIsHarmless) {
    // A plain TEST, so SetUpAudio has not run. The siren would start itself, yet it must end up
    // not playing.
    const auto source = NewSource(SoundType::Game_PoliceSiren);
    SoundManager::Init(true);
    SoundManager::PlayWhoosh();
    SoundManager::StopSound(SoundType::UITick);
    SoundManager::PlaySoundAndDestroy(source, nullptr);
    SoundManager::StopSound(source);
    MusicManager::SwitchState(MusicState::Menu);
    EXPECT_FALSE(source->IsPlaying());
    Loop::Shutdown();
}

}  // namespace
}  // namespace vx
