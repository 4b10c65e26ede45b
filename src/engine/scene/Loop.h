/// The frame loop. It needs no window: whoever runs the game calls `Step`, and the parts of the engine that are linked
/// in hook themselves into its phases.
#pragma once

#include "base/Event.h"

namespace vx::Loop {

/// A frame runs: Input, Interface, the fixed steps, the updates, the tasks that are due, Animation, Physics,
/// the late updates, the destruction of objects, Draw, the tasks that wait for the frame's end, Present.
enum class Phase { Input, Interface, Animation, Physics, Draw, Present };

/// Listeners may be added from the initialiser of a static.
Event<>& On(Phase phase);

/// Runs one frame, as long as the clock says.
void Step();
/// Runs one frame of the given length.
void Step(float seconds);

bool HasFocus();
/// True while the window is minimised. Losing focus is not a pause.
bool IsPaused();
/// These raise their event when the state changes.
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
Event<bool>& OnFocus();
Event<bool>& OnPause();

/// Asks whoever runs the loop to stop after this frame.
void RequestQuit();
bool IsQuitRequested();
Event<>& OnQuit();
/// Raises `OnQuit`, destroys every object and frees the tasks that still wait. The loop can then be used afresh.
void Shutdown();

}  // namespace vx::Loop
