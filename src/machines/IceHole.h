#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/Container.h"

/// A hole in the ice. What is dropped in jumps in, sinks until its top is level with the water, splashes, and is frozen
/// into a block of ice, which floats at the surface.
class IceHole : public Container {
 public:
  static constexpr float ARBITRARY_MINIMUM_JUMP_HEIGHT = 4;

  List<KeloTemplateReference> WrappingTemplateReferences;  ///< Blocks of ice, one chosen at random for each item.
  List<KeloTemplateReference> easterTemplateReferences;    ///< What the secret of the hole gives: a hat, and its ice.

  Vec2 CalculateContainedPosition(Ref<Item> item) override;
  bool IsWideEnoughToContain(Ref<PlaysetObject> obj) override;
  void AddContent(Ref<ComponentContainer> addingContent) override;
  void RemoveContent(Ref<ComponentContainer> removingContent) override;
  /// The splash plays them when the item reaches the water.
  void SpawnParticles(Ref<PlaysetObject> /*object*/) override {}
  void PlayOnReceiveSound() override {}

  static bool IsIceWrapper(Ref<ComponentContainer> obj);
  void PostArc(Ref<PlaysetObject> playsetObject);

 private:
  float WaterTop() const;
  Routine SpawnParticlesWhenItemHitsWater(Ref<Item> item);

  Ref<Item> lastCreatedWrapper;
};
