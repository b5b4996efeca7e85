/*
 * Copies the bundle name and file number out of a mesh component and later passes them to
 * `SetMesh`, keeping neither object.
 */
#include "graphics/svg/SvgPathValues.h"

#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(SvgPathValues, void, BundleName, Filename32);

void SvgPathValues::SaveSVGPathValues(Ref<SVGMeshComponent> holder) {
  BundleName = holder->SVGBundle();
  Filename32 = holder->SVGFilename32();
}

void SvgPathValues::LoadSVGPathValues(Ref<SvgMeshInterface> target, bool forceReload) const {
  target->SetMesh(BundleName, Filename32, forceReload);
}
