/*
 * Picks a random drawing, leaving out the previous pick.
 */
#include "graphics/animation/MeshSet.h"

DESCRIBE(MeshSet, Asset, meshReferences);

SVGMeshResource::Reference MeshSet::GetRandom() {
  if (meshReferences.Empty()) return {};
  const bool skip = previousIndex != -1 && meshReferences.Count() > 1;
  int index = Random::Int(0, meshReferences.Count() - skip);
  // Of five drawings after pick 2, the draw gives 0 to 3, and 2 and 3 become 3 and 4.
  if (skip && index >= previousIndex) ++index;
  previousIndex = index;
  return meshReferences[index];
}
