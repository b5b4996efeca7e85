/*
 * Checks the rectangle at each late tick and resizes the mesh only when its size has changed.
 */
#include "graphics/meshes/SVGNineSliceFitter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "graphics/svg/SVGMeshComponent.h"

DESCRIBE(SVGNineSliceFitter, Behaviour, nineSlicer);

void SVGNineSliceFitter::LateTick() {
  // Before the first fit the optional is empty, which equals no size, so the first tick fits.
  if (fittedSize != GetComponent<UiRect>()->Size()) OnRectSizeChanged();
}

void SVGNineSliceFitter::OnRectSizeChanged() {
  fittedSize = GetComponent<UiRect>()->Size();
  const Vec3 centre = nineSlicer->GetComponent<SVGMeshComponent>()->GetMeshRenderer()->WorldBounds().center;
  nineSlicer->ResizeMesh(Bounds::FromSize(centre, transform()->TransformVector(WithZ(*fittedSize))));
}
