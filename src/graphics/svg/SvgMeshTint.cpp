/*
 * Colours the drawing once, on the first frame; a node without a `SvgMeshInterface` just logs a
 * warning.
 */
#include "graphics/svg/SvgMeshTint.h"

#include "frame/Extensions.h"
#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(SvgMeshTint, Behaviour, TintColor);

void SvgMeshTint::OnFirstFrame() {
  if (auto svg = GetComponent<SvgMeshInterface>()) {
    svg->SetColor(TintColor);
  } else {
    Log::Warning("{} could not find SVG Mesh Interface to tint", Extensions::HierarchyName(node()));
  }
}
