// The one place where an engine-sound model is checked; the audio thread then trusts every index and number in it.
#pragma once

namespace vx::ZQ_EngineSound {

struct AccelDecelModelFileHeader;

/// Throws std::runtime_error naming the first field that the synthesiser could not play safely.
void Validate(const AccelDecelModelFileHeader& model);

}  // namespace vx::ZQ_EngineSound
