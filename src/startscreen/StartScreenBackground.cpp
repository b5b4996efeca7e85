#include "startscreen/StartScreenBackground.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

DESCRIBE(StartScreenBackground, Behaviour, scrollSpeed);

void StartScreenBackground::OnFirstFrame() { ren = GetComponent<MeshRenderer>(); }

void StartScreenBackground::Tick() {
  scrollOffset += scrollSpeed * Time::SmoothDelta();
  // Back to the very start, so that both axes meet the picture's seam where it was drawn.
  if (scrollOffset.x >= 1) scrollOffset.x = 0;
  if (scrollOffset.y >= 1) scrollOffset.y = 0;
  if (ren) ren->SharedMaterial()->SetTextureOffset(kMainTexture, scrollOffset);
}
