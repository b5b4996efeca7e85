#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/SvgPathValues.h"
#include "placement/CollisionArea.h"

/// The shape of a collision area, to give it to another.
struct CollisionAreaValues {
  Rectangle BoxRect;
  Circle RadiusTestCircle;
  CollisionArea::AreaTestType TestType = CollisionArea::AreaTestType::BOX;

  void SaveCollisionAreaValues(const CollisionArea& area);
  void LoadCollisionAreaValues(CollisionArea& area) const;
};

/// The areas, animations and drawings of a template, which turn a pooled object of the same build into it. Each list
/// follows the order of the nodes.
struct PooledLook {
  std::string TemplatePath;
  std::string Name;
  List<CollisionAreaValues> AllAreas;
  List<Ref<MeshAnimationAsset>> AllAnimationAssets;
  List<SvgPathValues> AllSVGFilePaths;

  /// The name of the objects that show a template: its file's, without the extension.
  static std::string NameForPath(const std::string& templatePath);

  void SaveLook(const List<Ref<Node>>& nodes);
  void LoadLook(const List<Ref<Node>>& nodes, bool forceReload) const;
};
