/// One camera's drawing of the scene: culling, sorting, and the uniforms that every shader may read.
#pragma once

namespace vx {

class Camera;
class Shader;

/// Clears the current target as the camera says, and draws into it.
void DrawCameraPass(const Camera& camera, Shader* standIn);

}  // namespace vx
