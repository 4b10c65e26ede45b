/*
 * Answers each query from the keys' state at that moment and stores nothing between reads.
 */
#include "race/input/ControllerKeyboard.h"

#include "engine/platform/Input.h"
#include "race/LocalRacer.h"

namespace vx {

float ControllerKeyboard::Side() {
    // Left wins when both arrows are held.
    if (Input::IsKeyHeld(Key::Left)) return -1;
    return Input::IsKeyHeld(Key::Right) ? 1 : 0;
}

bool ControllerKeyboard::Gas() {
    // Auto acceleration gives gas whenever the brake is not held.
    return LocalRacer::Current().IsAutoAcceleration ? !Brake() : Input::IsKeyHeld(Key::Up);
}

bool ControllerKeyboard::Brake() {
    return Input::IsKeyHeld(Key::Down);
}

bool ControllerKeyboard::Nitro() {
    return Input::WasKeyPressed(Key::Space);
}

bool ControllerKeyboard::DoubleNitro() {
    return Input::WasKeyPressed(Key::N);
}

}  // namespace vx
