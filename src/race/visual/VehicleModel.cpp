/// The part of `VehicleModel` that works during a race: lights, flames, marks, sounds and the ghost's fade.

#include "race/visual/VehicleModel.h"

#include <utility>

#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"

namespace vx {
namespace {

constexpr float ReflectionPeriod = 7;
constexpr float MetresPerLightmap = 1000;
/// A ghost is solid from this far away.
constexpr float GhostFadeDistance = 15;
// With the fade distance of 15 this puts the switch at 14.25: a ghost farther off than that is
// drawn as solid.
constexpr float SolidFade = 0.95f;
constexpr int SolidQueue = RenderQueue::Opaque;
/// A ghost lays down its depth before it blends, so it comes after every blended thing: the player's plate, flames and
/// shadow under a faint ghost close behind would be hidden by it otherwise.
constexpr int GhostQueue = RenderQueue::LateSolid;
constexpr float BlinkTime = 0.3f;
constexpr float OpponentSpatialBlend = 0.85f;

// With no user signed in, sound counts as enabled.
bool IsSoundEnabled() {
    const Ref<LocalUserData> me = UserManager::Me();
    return !me || me->UserSaveData->IsSoundEnabled();
}

/// Notes the new state, and tells whether it differs from the old.
bool Changes(bool& state, bool value) {
    return std::exchange(state, value) != value;
}

template <class Player>
void PlayOrStop(const Ref<Player>& player, bool play) {
    if (!player) return;
    if (play)
        player->Play();
    else
        player->Stop();
}

void PlayOrStop(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
    for (const Ref<ParticleSystem>& system : systems) PlayOrStop(system, play);
}

}  // namespace

VX_COMPONENT(VehicleModel);

// The lightmaps have to be stored before `CollectRenderers`, which puts one of them on the
// materials. With sound disabled the volumes become 0 and the engine is not even loaded; opponents
// get no engine sound in either case.
void VehicleModel::Init(const VehicleData* record, bool isPlayersCar, std::vector<Ref<Texture>> lightmaps) {
    data = record;
    isPlayer = isPlayersCar;
    roadLightmaps = std::move(lightmaps);
    SetPlateText("ZORVIK");
    CollectRenderers();
    PlayOrStop(Dirt, false);

    if (!IsSoundEnabled()) {
        for (const Ref<SoundSource>& source : {SkiddingSound, NitroLoop, NitroShot})
            if (source) source->Volume = 0;
    } else if (isPlayer && Engine) {
        Engine->LoadEngine();
        Engine->StartEngine();
    }
}

void VehicleModel::CollectRenderers() {
    // `GetActualWheels` destroys wheels that it merged earlier, and their renderers would stay in
    // this list as dead references.
    std::erase_if(GhostRenderers, [](const Ref<Renderer>& renderer) { return !renderer.IsAlive(); });
    renderers = Owner()->GetComponentsInChildren<Renderer>(true);
    for (const Ref<Renderer>& renderer : renderers)
        if (const Ref<Material> material = renderer->OwnMaterial()) material->SetKeyword("ROAD_LIGHTMAP", true);
    // The index is -1 before the first lightmap is set, so a new car starts with the one for
    // kilometre 0. Later calls give the current one to the new renderers.
    SetLightmap(std::max(roadLightmapIdx, 0));
    // Forgetting the last value makes the next `SetCurve` go through, so that newly found
    // materials receive the keyword too.
    isCurved.reset();

    ghostMaterials.clear();
    for (const Ref<Renderer>& renderer : GhostRenderers)
        std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(ghostMaterials));
    SetGhostFade(1);
}

// Draws the car twice, first in its special state and then in its normal one, so both shader
// variants are used before the race. The normal state has to come last, because the car keeps it.
void VehicleModel::Prewarm() {
    // The keyword that is switched in mid-race needs a shader of its own.
    if (isPlayer)
        EnableNitroPickUpFX(true);
    else
        SetGhostFade(0);
    Rendering::Prewarm(*Owner());
    EnableNitroPickUpFX(false);
    SetGhostFade(1);
    Rendering::Prewarm(*Owner());
}

// The player's car is held weakly, and `OnUpdate` stops fading once it is gone. A car that is no
// ghost is made solid here, since nothing would update its fade afterwards.
void VehicleModel::InitGhost(bool isGhost, const Ref<VehicleModel>& player) {
    playerVehicle = isGhost ? player : nullptr;
    if (!isGhost) SetGhostFade(1);
}

void VehicleModel::OnUpdate(float deltaTime) {
    const float z = Owner()->Position().z;
    ScrollReflection(z);
    // The fade is the distance between the two bodies as a share of 15: a ghost 6 away gets 0.4,
    // and one 15 or more away is solid.
    if (const Ref<VehicleModel> player = playerVehicle.Lock())
        SetGhostFade(distance(RotateData.BodyBrake->Position(), player->RotateData.BodyBrake->Position()) /
                     GhostFadeDistance);
    if (isReviving) Blink(deltaTime);
    // At z = 2350 the index is 2. Past the last lightmap `SetLightmap` returns without noting the
    // index, so the car keeps the last valid one.
    if (const int kilometre = FloorToInt(z / MetresPerLightmap); kilometre != roadLightmapIdx) SetLightmap(kilometre);
}

// The offset is wrapped to the range from 0 to 1, so it stays small however long the road is. At
// speed 1 and z = 10 it is 10 / 7 = 1.43, which wraps to 0.43.
void VehicleModel::ScrollReflection(float z) {
    static const PropertyId scroll("_EnvMapScrollX");
    for (const Ref<Renderer>& renderer : EnvMapScrolling)
        renderer->OwnMaterial()->SetFloat(scroll, Repeat(z * EnvMapSpeed / ReflectionPeriod, 1));
}

// Sets the fade on all ghost materials, but moves only some of them between the solid and the
// ghost queue. The queue and the keyword have to change together, as the ghost variant belongs to
// the late queue.
void VehicleModel::SetGhostFade(float fade) {
    static const PropertyId ghostFade("_GhostFade");
    static const Keywords ghost = KeywordNamed("GHOST");
    const bool solid = fade > SolidFade;
    for (const Ref<Material>& material : ghostMaterials) {
        // The exception for `GhostQueue` matters: a material moved there by an earlier call also
        // lies beyond the opaque range, and without it could not return to the solid queue.
        material->SetFloat(ghostFade, fade);
        // Shadows and halos are blended anyway, and keep their place in the order.
        if (const int queue = material->Queue(); queue > RenderQueue::LastOpaque && queue != GhostQueue) continue;
        material->SetQueue(solid ? SolidQueue : GhostQueue);
        material->SetKeyword(ghost, !solid);
    }
}

void VehicleModel::SetLightmap(int index) {
    if (index < 0 || index >= std::ssize(roadLightmaps)) return;
    roadLightmapIdx = index;
    for (const Ref<Renderer>& renderer : renderers)
        if (const Ref<Material> material = renderer->OwnMaterial())
            material->SetTexture("_RoadLightmapTex", roadLightmaps[index]);
}

void VehicleModel::SetCurve(bool enable) {
    // An empty `isCurved` equals neither true nor false, so the first call after
    // `CollectRenderers` always reaches the materials.
    if (std::exchange(isCurved, enable) == enable) return;
    for (const Ref<Renderer>& renderer : renderers)
        for (const Ref<Material>& material : renderer->OwnMaterials()) material->SetKeyword("DONOT_CURVE", !enable);
}

// Blinking may stop while the car is hidden, so switching it off shows the renderers again.
void VehicleModel::SetRevive(bool on) {
    if (Changes(isReviving, on) && !on) ShowRenderers(true);
}

void VehicleModel::Blink(float deltaTime) {
    reviveFlash += deltaTime;
    if (reviveFlash < BlinkTime) return;
    // Subtracting keeps the remainder, so the rhythm does not drift with the frame time: a sum of
    // 0.32 leaves 0.02 for the next blink.
    reviveFlash -= BlinkTime;
    flash = !flash;
    ShowRenderers(flash);
}

void VehicleModel::ShowRenderers(bool show) {
    // A particle system or a trail that is switched off forgets what it was doing, so those stay on.
    for (const Ref<Renderer>& renderer : renderers)
        if (!renderer.As<ParticleSystem>() && !renderer.As<TrailRenderer>()) renderer->SetEnabled(show);
}

void VehicleModel::SetNightLights(bool on) {
    for (const Ref<SceneObject>& light : NightLights) light->SetActive(on);
}

void VehicleModel::Rotate(float turn1, float turn2, float brake) {
    RotateData.Turn1(turn1);
    RotateData.Turn2(turn2);
    RotateData.Brake(brake);
}

// Only the alpha of the tail lights changes; their authored colour is read back and kept.
void VehicleModel::Brake(bool on) {
    static const PropertyId color("_Color");
    if (!Changes(wasBrake, on)) return;
    for (const Ref<Renderer>& light : TailLight) {
        const Ref<Material> material = light->OwnMaterial();
        material->SetColor(color, material->GetColor(color).WithAlpha(on ? 1 : 0));
    }
}

void VehicleModel::SetNitro(bool on) {
    if (Changes(wasNitro, on)) SwitchFlames(Nitro, on);
}

void VehicleModel::SetNitroYellow(bool on) {
    if (!Changes(wasNitroYellow, on)) return;
    // The normal flame must go out first. Both flames share `NitroLoop`, and stopping it after the
    // yellow flame had started would silence the yellow one.
    if (on) SetNitro(false);
    SwitchFlames(NitroYellow, on);
}

// The shot sounds once at ignition and is left to ring out, while the loop follows the flame.
void VehicleModel::SwitchFlames(const Particles& flames, bool on) {
    PlayOrStop(flames, on);
    if (on) PlayOrStop(NitroShot, true);
    PlayOrStop(NitroLoop, on);
}

void VehicleModel::SetNitroFXColor(Color color) {
    for (const Ref<Renderer>& renderer : EnvMapScrolling) renderer->OwnMaterial()->SetColor("_NitroColor", color);
}

void VehicleModel::EnableNitroPickUpFX(bool on) {
    for (const Ref<Renderer>& renderer : EnvMapScrolling) renderer->OwnMaterial()->SetKeyword("CAR_NITRO_FX", on);
}

void VehicleModel::SetNitroPickUpFXProgress(float progress) {
    static const PropertyId id("_NitroFXProgress");
    for (const Ref<Renderer>& renderer : EnvMapScrolling) renderer->OwnMaterial()->SetFloat(id, progress);
}

void VehicleModel::SetShifting(bool on) {
    // `Changes` stands first so that the new state is noted even when sound is disabled.
    if (Changes(wasShifting, on) && IsSoundEnabled()) PlayOrStop(ShiftingFX, on);
}

void VehicleModel::Drifting(bool on) {
    if (!Changes(drifting, on)) return;
    PlayOrStop(Dirt, on);
    PlayOrStop(SkiddingSound, on);
}

void VehicleModel::SkidmarkUpdate(bool on) {
    if (!Changes(wasSkidmark, on)) return;
    PlayOrStop(SkiddingSound, on);
    for (const Ref<TrailRenderer>& mark : Skidmarks) mark->Emitting = on;
}

// Leaves `wasSkidmark` and the skidding sound as they are. If marks were on,
// `SkidmarkUpdate(true)` therefore does nothing until it has been called with false.
void VehicleModel::StopEmittingSkidmark() {
    for (const Ref<TrailRenderer>& mark : Skidmarks) mark->Emitting = false;
}

// Any side other than -1 and 1 is ignored, as is a side for which the template lists no sparks.
void VehicleModel::Collision(int side) {
    const size_t index = side < 0 ? 0 : 1;
    if (std::abs(side) == 1 && index < Sparks.size()) Sparks[index]->Play();
}

void VehicleModel::UpdateGearProgress(bool isSkidding, int gear, float gearProgress, bool isGas, float velocity) {
    if (!isPlayer || !Engine) return;
    // The engine gets its revs as a share of `MaxRPM`: with 4000 and 6000, progress 0.5 gives 5000
    // / 6000 = 0.83. Progress is not clamped, so a speed above the band gives more than 1.
    Engine->UpdateEngine(isSkidding, isGas, LerpUnclamped(MinRPM, MaxRPM, gearProgress) / MaxRPM, gear, velocity);
}

void VehicleModel::Enable3dSounds() {
    for (const Ref<SoundSource>& source : {NitroLoop, NitroShot})
        if (source) source->SpatialBlend = OpponentSpatialBlend;
}

void VehicleModel::MuteSounds(bool mute) {
    // A repeated mute must not get through, or it would save the volume 0 as the one to restore.
    // `Changes` stands last so that a model without these sounds does not note a mute that never
    // happened.
    if (!SkiddingSound || !NitroLoop || !Changes(isMuted, mute)) return;
    if (mute) {
        skidVolumeBeforeMute = std::exchange(SkiddingSound->Volume, 0.f);
        nitroVolumeBeforeMute = std::exchange(NitroLoop->Volume, 0.f);
    } else {
        SkiddingSound->Volume = skidVolumeBeforeMute;
        NitroLoop->Volume = nitroVolumeBeforeMute;
    }
}

// Works on the sources' enabled flag and leaves the volumes alone, so it does not disturb what
// `MuteSounds` has saved.
void VehicleModel::EnableSounds(bool enable) {
    for (const Ref<SoundSource>& source : {SkiddingSound, NitroLoop})
        if (source) source->SetEnabled(enable);
}

}  // namespace vx
