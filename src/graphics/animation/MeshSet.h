#pragma once

#include "graphics/svg/SVGMeshResource.h"

/// Drawings to pick from at random.
class MeshSet : public Asset {
 public:
  List<SVGMeshResource::Reference> meshReferences;

  /// Never the same twice in a row, unless it is the only one. An empty set gives an empty reference.
  SVGMeshResource::Reference GetRandom();

 private:
  int previousIndex = -1;
};
