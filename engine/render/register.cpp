// What content can name: the render component types and baked models as templates.
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/glb_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine::render {

void RegisterGlbTemplates() { RegisterTemplateSource(".glb", LoadGlb); }

// Later calls return at the flag, so each type is registered once however many callers ask.
void RegisterRenderTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // Content refers to types by these strings, so changing one breaks content that uses it.
  RegisterComponentType<Camera>("Camera");
  RegisterComponentType<MeshRenderer>("MeshRenderer");
  RegisterComponentType<BlobShadow>("BlobShadow");
  RegisterComponentType<Room>("Room");
  RegisterComponentType<VisibilityRelay>("VisibilityRelay");
  RegisterComponentType<ParticleEmitter>("ParticleEmitter");
  // Calling this function directly bypasses the flag above and registers the source again.
  RegisterGlbTemplates();
}

}  // namespace engine::render
