/*
 * Records the collision shapes, animations and drawing paths of some nodes, and lays them onto
 * others. SaveLook flattens them into three lists, and LoadLook walks its nodes the same way with
 * a running index for each list. No entry tells which node it came from, so both need nodes in the
 * same order with matching components.
 */
#include "characters/PooledLook.h"

#include <filesystem>

#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(CollisionAreaValues, void, BoxRect, RadiusTestCircle, TestType);
DESCRIBE(PooledLook, void, TemplatePath, Name, AllAreas, AllAnimationAssets, AllSVGFilePaths);

void CollisionAreaValues::SaveCollisionAreaValues(const CollisionArea& area) {
  BoxRect = area.BoxTestRect;
  RadiusTestCircle = area.RadiusTestCircle;
  TestType = area.TestType;
}

void CollisionAreaValues::LoadCollisionAreaValues(CollisionArea& area) const {
  area.BoxTestRect = BoxRect;
  area.RadiusTestCircle = RadiusTestCircle;
  area.TestType = TestType;
}

std::string PooledLook::NameForPath(const std::string& templatePath) {
  // "Cats/Tom.v2.prefab" gives "Tom.v2": the folder and only the last extension go.
  return std::filesystem::path(templatePath).stem().string();
}

void PooledLook::SaveLook(const List<Ref<Node>>& nodes) {
  AllAreas.Clear();
  AllAnimationAssets.Clear();
  AllSVGFilePaths.Clear();
  for (Ref<Node> node : nodes) {
    for (Ref<CollisionArea> area : node->GetComponents<CollisionArea>()) {
      CollisionAreaValues values;
      values.SaveCollisionAreaValues(*area);
      AllAreas.Add(values);
    }
    for (Ref<MeshAnimator> animator : node->GetComponents<MeshAnimator>())
      AllAnimationAssets.Add(animator->Animation());
    // The drawings that loading gives a path to, each with the path of the mesh beside it.
    for (Ref<SvgMeshInterface> drawing : node->GetComponents<SvgMeshInterface>()) {
      SvgPathValues path;
      if (Ref<SVGMeshComponent> mesh = drawing->MeshComponent()) path.SaveSVGPathValues(mesh);
      // A drawing without a mesh adds an entry too, or the later drawings would each take the
      // wrong path.
      AllSVGFilePaths.Add(path);
    }
  }
}

/// The i-th area, animator and drawing of the nodes take the i-th of each list.
void PooledLook::LoadLook(const List<Ref<Node>>& nodes, bool forceReload) const {
  // The indices run on across nodes: if the first node has two areas, the second node's first area
  // takes entry 2.
  int area = 0, animation = 0, drawing = 0;
  for (Ref<Node> node : nodes) {
    for (Ref<CollisionArea> target : node->GetComponents<CollisionArea>())
      AllAreas[area++].LoadCollisionAreaValues(*target);
    for (Ref<MeshAnimator> animator : node->GetComponents<MeshAnimator>()) {
      animator->AnimationAsset = AllAnimationAssets[animation];
      // The index moves on only here, since the line above needs the same entry.
      animator->SetAnimation(AllAnimationAssets[animation++]);
    }
    for (Ref<SvgMeshInterface> svg : node->GetComponents<SvgMeshInterface>()) {
      svg->ClearMaterialOverrideDict();
      AllSVGFilePaths[drawing++].LoadSVGPathValues(svg, forceReload);
      svg->RefreshMesh();
    }
  }
}
