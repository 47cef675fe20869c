// Kept apart from the component itself, so that code using AudioSource needs no scene loader.
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace engine::audio {

void RegisterComponentTypes() { RegisterComponentType<AudioSource>("AudioSource"); }

}  // namespace engine::audio
