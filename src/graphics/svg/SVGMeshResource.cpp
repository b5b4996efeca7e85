/*
 * Keeps built meshes in one map with a use count for each, so that equal ids share a mesh.
 * Acquiring builds what is missing and counts up, and releasing counts down. Requests build
 * entries ahead of time with a count of 0. Dropping an entry also unloads its mesh, so a holder
 * that still shares it is left with an empty one.
 */
#include "graphics/svg/SVGMeshResource.h"

#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SVGParticleSystemComponent.h"
#include "graphics/svg/SVGRuntime.h"
#include "svgruntime/Drawing.h"

namespace Kelo {

DESCRIBE(SVGMeshResource::Reference, void, BundleName, Filename32);

SVGMeshResource::ResourceID::ResourceID(std::string bundleName, uint32_t filename32, SVGToleranceLevel toleranceLevel,
                                        Ref<Material> overrideMaterial, bool isMasked, bool allowSubmeshInterweaving)
    : BundleName(std::move(bundleName)),
      Filename32(filename32),
      OverrideMaterial(overrideMaterial),
      IsMasked(isMasked),
      AllowSubmeshInterweaving(allowSubmeshInterweaving),
      ToleranceLevel(toleranceLevel) {}

bool SVGMeshResource::ResourceID::operator==(const ResourceID& other) const {
  return Filename32 == other.Filename32 && OverrideMaterial == other.OverrideMaterial && IsMasked == other.IsMasked &&
         AllowSubmeshInterweaving == other.AllowSubmeshInterweaving && ToleranceLevel == other.ToleranceLevel &&
         SVGRuntime::SlotOf(BundleName) == SVGRuntime::SlotOf(other.BundleName);
}

size_t SVGMeshResource::ResourceID::Hash::operator()(const ResourceID& id) const {
  // The bundle is left out, because equal ids may name one slot differently and must still have
  // equal hashes. The same file number in two bundles collides, and `==` tells them apart. The
  // shift gives the two flags different bits, 1 and 2.
  return id.Filename32 ^ id.IsMasked ^ (id.AllowSubmeshInterweaving << 1) ^ id.OverrideMaterial.Id().index ^
         static_cast<uint32_t>(id.ToleranceLevel);
}

SVGMeshResource::Reference SVGMeshResource::Reference::Named(std::string bundleName, std::string_view name) {
  return {std::move(bundleName), svg::NameHash(name)};
}

SVGMeshResource& SVGMeshResource::Instance() {
  static SVGMeshResource instance;
  return instance;
}

Shared<SVGMesh> SVGMeshResource::AcquireResource(const ResourceID& id) {
  if (!id.IsValid()) return {};
  Resource& resource = FindOrBuild(id);
  // Counted only after the build, so a build that throws leaves no use behind.
  ++resource.m_UseCount;
  return resource.m_Mesh;
}

void SVGMeshResource::ReleaseResource(const std::optional<ResourceID>& id, bool unload) {
  const auto entry = id ? m_Cache.find(*id) : m_Cache.end();
  if (entry == m_Cache.end()) return;
  int& uses = entry->second.m_UseCount;
  // A count of 0, as a mesh built ahead has, goes no lower, and `unload` still drops such a mesh.
  if (uses > 0) --uses;
  if (uses == 0 && unload) Drop(entry);
}

bool SVGMeshResource::ProcessRequest() {
  if (m_ToBeCachedList.empty()) return false;
  // The request is moved out because `pop_front` destroys the front element. It leaves the queue
  // before the build, so one that throws isn't tried again at the next call.
  const MeshCacheRequest request = std::move(m_ToBeCachedList.front());
  m_ToBeCachedList.pop_front();
  if (const auto entry = m_Cache.find(request.ResourceID); request.Force && entry != m_Cache.end()) Drop(entry);
  FindOrBuild(request.ResourceID);
  return !m_ToBeCachedList.empty();
}

void SVGMeshResource::FlushCache(bool forceAll, int onlyBundleSlot) {
  m_ToBeCachedList.clear();
  for (auto entry = m_Cache.begin(); entry != m_Cache.end();) {
    const bool selected = onlyBundleSlot == -1 ? entry->second.m_UseCount < 1
                                               : SVGRuntime::SlotOf(entry->first.BundleName) == onlyBundleSlot;
    // `Drop` returns the entry after the erased one, so the loop steps on by itself only past
    // those it keeps.
    entry = forceAll || selected ? Drop(entry) : std::next(entry);
  }
}

void SVGMeshResource::NullSVGsOnSceneObjectHierarchy(Ref<Node> sceneObject) {
  for (auto holder : sceneObject->GetComponentsInChildren<SVGMeshComponent>(Search::IncludeInactive)) {
    holder->SetMesh(std::nullopt);
  }
  for (auto holder : sceneObject->GetComponentsInChildren<SVGParticleSystemComponent>(Search::IncludeInactive)) {
    holder->SetMesh(std::nullopt);
  }
}

SVGMeshResource::Resource& SVGMeshResource::FindOrBuild(const ResourceID& id) {
  if (const auto entry = m_Cache.find(id); entry != m_Cache.end()) return entry->second;
  // The mesh is built before the map is touched, so a throw leaves no entry without a mesh.
  // References to entries stay valid when the map grows, which lets the callers use the one
  // returned.
  auto mesh = MakeShared<SVGMesh>(id.BundleName, id.Filename32, id.ToleranceLevel, id.IsMasked, id.OverrideMaterial,
                                  id.AllowSubmeshInterweaving);
  return m_Cache[id] = {std::move(mesh)};
}

SVGMeshResource::Cache::iterator SVGMeshResource::Drop(Cache::iterator entry) {
  // Erasing gives up only the cache's share. The explicit unload destroys the meshes even while
  // others hold theirs.
  entry->second.m_Mesh->Unload();
  return m_Cache.erase(entry);
}

}  // namespace Kelo
