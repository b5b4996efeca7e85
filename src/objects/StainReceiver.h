#pragma once

#include "graphics/meshes/Decals.h"
#include "objects/KeloComponent.h"

class CollisionArea;

/// The part that draws the stains of one surface, all in one mesh.
class StainReceiver : public KeloComponent {
 public:
  static inline List<Ref<StainReceiver>> AllStainReceivers;

  bool Enabled = true;
  int MaxStains = 20;  ///< One more replaces the oldest.
  float StainSize = 1;
  Ref<Node> StainDepthTransform;  ///< By default the owner's.

  List<Decals::Decal> PlacedDecals;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  /// Draws the stains that were loaded.
  void OnFirstFrame();
  void OnDeactivate();

  /// Its sprite and axes follow from its `spriteIndex` and `rotation`.
  void AddStain(Decals::Decal decal);
  /// Fades the stains within the area a little.
  void Scrub(Ref<CollisionArea> area);

 private:
  void Place(Decals::Decal decal, float sizeFactor);

  Ref<Decals> decals_;
};
