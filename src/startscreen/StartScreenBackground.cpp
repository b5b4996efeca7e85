#include "startscreen/StartScreenBackground.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

DESCRIBE(StartScreenBackground, Behaviour, scrollSpeed, scrollOffset);

// A sprite draws as well as a mesh. The material is the renderer's own, since the one it shares may be every other
// sprite's too, which would all slide along with it.
void StartScreenBackground::OnFirstFrame() { ren = GetComponent<Renderer>(); }

void StartScreenBackground::Tick() {
  scrollOffset += scrollSpeed * Time::SmoothDelta();
  // Back to the very start, so that both axes meet the picture's seam where it was drawn.
  if (scrollOffset.x >= 1) scrollOffset.x = 0;
  if (scrollOffset.y >= 1) scrollOffset.y = 0;
  if (const Ref<Material> material = ren ? ren->OwnMaterial() : nullptr) {
    material->SetTextureOffset(kMainTexture, scrollOffset);
  }
}
