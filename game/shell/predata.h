// The preloaded content of a scene, on its object "Script": object templates, motion and sound clips
// and the animals' collider boxes, named by resource path in the scene's JSON:
//   { "type": "Predata", "_prefabs": ["Prefab/Dialog", ...], "_motionArray": ["Motion/hug.glb#hug"],
//     "_audioClips_SE": ["sound/SE_hit1.ogg"], "_animalCollliders": [ {"name": "panda",
//     "size": [1, 1, 1.6], "center": [0, 0.5, 0]} ] }
// A motion entry "file#clip" picks one clip of a file; a bare file gives its first clip.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"
#include "engine/scene/scene.h"

// An animal's collision box, looked up by the animal's template name.
struct AnimalBoxCollider {
  std::string name;
  engine::Vec3 size{1};
  engine::Vec3 center{0};
};

class Predata : public engine::Component {
 public:
  std::string type_name() const override { return "Predata"; }
  void Load(const engine::Props& p);

  std::vector<engine::Ref<engine::Clip>> _animalAnimationClipArray;
  std::vector<engine::Ref<engine::Clip>> _animeZadazaArray, _animeRoraruArray, _animeZeziveArray,
      _animeVazArray;
  std::vector<engine::Ref<engine::Clip>> _motionArray;
  std::vector<engine::Ref<engine::audio::Clip>> _audioClips_SE, _audioClips_VO;
  std::vector<engine::Ref<engine::Template>> _animalPrefabs, _vazPrefabs, _zadazaPrefabs, _roraruPrefabs,
      _zezivePrefabs, _prefabs;
  std::vector<AnimalBoxCollider> _animalCollliders;
};
