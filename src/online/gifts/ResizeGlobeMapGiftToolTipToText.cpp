#include "online/gifts/ResizeGlobeMapGiftToolTipToText.h"

#include "engine/render/MeshRenderer.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "placement/CollisionArea.h"

DESCRIBE(ResizeGlobeMapGiftToolTipToText, Behaviour, nineSlicer, collisionArea, textMeshRenderer);

void ResizeGlobeMapGiftToolTipToText::Do() {
  if (!nineSlicer || !textMeshRenderer) return;
  const Ref<MeshRenderer> background = nineSlicer->GetComponent<MeshRenderer>();
  if (!background) return;
  const Bounds box = background->WorldBounds(), text = textMeshRenderer->WorldBounds();
  Vec3 max = box.Max();
  max.x = text.Max().x + (text.Min().x - box.Min().x);
  nineSlicer->ResizeMesh(Bounds::FromMinMax(box.Min(), max));
  if (collisionArea) collisionArea->SetSizeToBounds(RecursiveAdditions::TotalBounds(node(), true, true));
}
