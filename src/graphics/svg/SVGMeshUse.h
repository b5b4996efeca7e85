#pragma once

#include "graphics/svg/SVGMeshResource.h"

namespace Kelo {

/// A holder's one counted use of a cached mesh. The holder lets go of it when it is destroyed.
class SVGMeshUse {
 public:
  const std::optional<SVGMeshResource::ResourceID>& ID() const { return id_; }
  /// Nothing without an id, for one that is not valid, or when the build failed.
  const Shared<SVGMesh>& Mesh() const { return mesh_; }

  /// Releases the old mesh and acquires the new. When the build throws, the new id is held without a mesh.
  void Set(std::optional<SVGMeshResource::ResourceID> id);

 private:
  std::optional<SVGMeshResource::ResourceID> id_;
  Shared<SVGMesh> mesh_;
};

}  // namespace Kelo
