#pragma once

#include <deque>

#include "graphics/svg/SVGMesh.h"

namespace Kelo {

/// The cache through which meshes are shared. One that nobody uses stays until the cache is flushed.
class SVGMeshResource {
 public:
  /// The key of a cached mesh. Bundles are compared by their slot, not by their name.
  struct ResourceID {
    ResourceID(std::string bundleName, uint32_t filename32,
               SVGToleranceLevel toleranceLevel = SVGToleranceLevel::Default, Ref<Material> overrideMaterial = {},
               bool isMasked = false, bool allowSubmeshInterweaving = true);

    std::string BundleName;
    uint32_t Filename32;
    Ref<Material> OverrideMaterial;
    bool IsMasked;
    bool AllowSubmeshInterweaving;
    SVGToleranceLevel ToleranceLevel;

    bool IsValid() const { return Filename32 != 0 && !BundleName.empty(); }
    std::string ToString() const { return BundleName + std::to_string(Filename32); }
    bool operator==(const ResourceID& other) const;

    struct Hash {
      size_t operator()(const ResourceID& id) const;
    };
  };

  /// How content names one drawing, or one frame of it.
  struct Reference {
    std::string BundleName;
    uint32_t Filename32 = 0;

    /// `name` is a file's, such as "apple" or "fridge#2".
    static Reference Named(std::string bundleName, std::string_view name);

    /// Whether it names a drawing.
    bool IsValid() const { return Filename32 != 0 && !BundleName.empty(); }
    ResourceID ToResourceID(SVGToleranceLevel toleranceLevel = SVGToleranceLevel::Default,
                            Ref<Material> overrideMaterial = {}, bool isMasked = false,
                            bool allowSubmeshInterweaving = true) const {
      return {BundleName, Filename32, toleranceLevel, overrideMaterial, isMasked, allowSubmeshInterweaving};
    }
    bool operator==(const Reference&) const = default;
  };

  struct MeshCacheRequest {
    SVGMeshResource::ResourceID ResourceID;
    bool Force = false;  ///< Builds it anew even when it is cached and in use.
  };

  static SVGMeshResource& Instance();

  /// Counts a use, and builds the mesh if need be, which can throw. Nothing for an id that is not valid.
  Shared<SVGMesh> AcquireResource(const ResourceID& id);
  /// With `unload`, the last use takes the mesh with it.
  void ReleaseResource(const std::optional<ResourceID>& id, bool unload = false);

  /// Asks for a mesh to be built ahead of its use.
  void SubmitMeshCacheRequest(MeshCacheRequest request) { m_ToBeCachedList.push_back(std::move(request)); }
  /// Takes the oldest request, and tells whether more remain.
  bool ProcessRequest();

  int CacheCount() const { return static_cast<int>(m_Cache.size()); }
  /// Drops the requests, and the meshes that are not in use; or those of one slot, in use or not; or all.
  void FlushCache(bool forceAll = false, int onlyBundleSlot = -1);

  /// Has every holder in a subtree let go of its mesh.
  static void NullSVGsOnSceneObjectHierarchy(Ref<Node> sceneObject);

 private:
  struct Resource {
    Shared<SVGMesh> m_Mesh;
    int m_UseCount = 0;
  };
  using Cache = std::unordered_map<ResourceID, Resource, ResourceID::Hash>;

  Resource& FindOrBuild(const ResourceID& id);
  Cache::iterator Drop(Cache::iterator entry);

  std::deque<MeshCacheRequest> m_ToBeCachedList;
  Cache m_Cache;
};

}  // namespace Kelo

template <>
struct std::hash<SVGMeshResource::ResourceID> : SVGMeshResource::ResourceID::Hash {};
