#pragma once

#include "engine/Engine.h"

class GlobeMapScroller;
class SvgMeshInterface;

/// Drifts clouds across the map with the scroll, each at a depth that it only pretends to, and tints them from the
/// sky. Its children are the clouds, which wait in a pool until they are sent across.
class GlobeMapCloudController : public Behaviour {
 public:
  static constexpr float VISIBLE_AREA_RADIUS = 41.2f;
  static constexpr float VISIBLE_AREA_EDGE_DISTANCE_TO_SPAWN_AT = 0.1f;
  static constexpr Vec2 POOL_POSITION{0, 100};

  /// How far off a cloud seems.
  struct FakeDistanceSettings {
    float LocalPosY = 0;
    float Scale = 1;
    float ScrollSpeedMod = 1;  ///< How much of the strip's movement it follows.
    float Probability = 0.1f;  ///< Cumulative, along the list.
    float Whiteness = 1;
  };

  struct Cloud {
    Ref<Node> Transform;
    Ref<::SvgMeshInterface> SVGMeshInterface;
    FakeDistanceSettings Settings;
  };

  Ref<GlobeMapScroller> scroller;
  float trySpawnInterval = 1;
  List<FakeDistanceSettings> distanceVariations;

  const List<Cloud>& CloudsInUse() const { return cloudsInUse; }
  const List<Ref<Node>>& AvailableClouds() const { return availableCloudObjects; }
  void SpawnCloud(float delta);

 protected:
  void OnCreate() override;
  void OnEditorValidate() override;

 private:
  void LateTick() override;
  void Tint(const Cloud& cloud) const;

  List<Ref<Node>> availableCloudObjects;
  List<Cloud> cloudsInUse;
  float nextSpawnCheckTime = 0;
};
