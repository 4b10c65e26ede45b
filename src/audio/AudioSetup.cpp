/*
 * Instantiates the audio template, taking an existing SoundManager as the sign that this was done.
 */
#include "audio/AudioSetup.h"

#include "audio/SoundManager.h"
#include "engine/scene/Template.h"

namespace vx {

void SetUpAudio() {
    if (!SoundManager::Instance()) Instantiate(Assets::Load<Template>("audio/Audio.xml"))->MakePersistent();
}

}  // namespace vx
