/*
 * Keeps one current entry component and passes the engine's loop on to its event listeners. OnWake
 * publishes the new component, OnStart runs the action stored by SetLoad, and the three update
 * methods raise their events with the step that StepTime gives. SetLoad has to come before the
 * first OnStart, which calls the action without a test.
 */
#include "core/MainBehaviour.h"

#include <clocale>

#include "base/Clock.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace vx {
namespace {

WeakRef<MainBehaviour> instance;
Action loadGame;

}  // namespace

VX_COMPONENT(MainBehaviour);

Ref<MainBehaviour> MainBehaviour::Instance() {
    return instance.Lock();
}

Event<MainBehaviour&>& MainBehaviour::OnInstanceChanged() {
    static Event<MainBehaviour&> event;
    return event;
}

void MainBehaviour::SetLoad(Action load) {
    loadGame = std::move(load);
}

void MainBehaviour::OnWake() {
    // This comes before the assignment, because afterwards Instance() would give the new
    // component.
    if (const auto previous = Instance()) previous->Owner()->DestroyNow();
    instance = this;
    Owner()->MakePersistent();
    // Our own numbers never pass through the locale, but those of some libraries do.
    std::setlocale(LC_NUMERIC, "C");

    Loop::OnFocus().Add({this, [this](bool hasFocus) { OnApplicationFocusEvent.Raise(hasFocus); }});
    Loop::OnPause().Add({this, [this](bool paused) { OnApplicationPauseEvent.Raise(paused); }});
    Loop::OnQuit().Add({this, [this] { OnApplicationQuitEvent.Raise(); }});
    OnInstanceChanged().Raise(*this);
}

void MainBehaviour::OnStart() {
    loadGame();
}

void MainBehaviour::OnUpdate(float deltaTime) {
    static const PropertyId shaderTime("MY_TIME");
    ShaderGlobals().SetFloat(shaderTime, static_cast<float>(Clock::RealTime()));
    OnUpdateEvent.Raise(StepTime(deltaTime));
    lastTime += deltaTime;
    if (lastTime > 1) {
        // Taking off 1 instead of starting from 0 keeps the remainder: 0.75 plus a step of 0.5
        // raises once and leaves 0.25.
        lastTime -= 1;
        OnUpdateSecondsEvent.Raise();
    }
}

void MainBehaviour::OnFixedUpdate(float deltaTime) {
    OnFixedUpdateEvent.Raise(StepTime(deltaTime));
}

void MainBehaviour::OnLateUpdate(float deltaTime) {
    OnLateUpdateEvent.Raise(StepTime(deltaTime));
}

}  // namespace vx
