#include "graphics/svg/SVGMeshUse.h"

#include "engine/render/Mesh.h"

namespace Kelo {

void SVGMeshUse::Set(std::optional<SVGMeshResource::ResourceID> id) {
  // The use of a mesh that was unloaded under us is gone with it: a release would take someone else's.
  if (mesh_ && mesh_->Mesh()) SVGMeshResource::Instance().ReleaseResource(id_);
  mesh_ = nullptr;
  id_ = std::move(id);
  if (id_) mesh_ = SVGMeshResource::Instance().AcquireResource(*id_);
}

}  // namespace Kelo
