#pragma once

#include "objects/KeloComponent.h"

class CollisionArea;

/// The part that marks scenery which stands in front of the play area. Nothing is put down with its foot behind it.
class SceneBlocker : public KeloComponent {
 public:
  /// Whether the middle of an object's foot must be covered, or either end will do.
  enum class TestTypeEnum { Center, Corners };

  static inline List<Ref<SceneBlocker>> SceneBlockers;  ///< The active ones.

  Ref<CollisionArea> BlockerArea;  ///< Without one it blocks nothing.
  Ref<CollisionArea> AlternativeArea;
  TestTypeEnum TestType = TestTypeEnum::Center;

  Ref<CollisionArea> activeArea;

  void OnActivate(Ref<Node> transform);
  void OnDeactivate();
  void ActivateDefaultArea() { activeArea = BlockerArea; }
  /// Changes nothing when there is none.
  void ActivateAlternativeArea();

  /// Whether a blocker nearer than `depth`, and not within `excluded`, covers the foot of `testArea`.
  static bool DoesOverlapWithSceneBlockers(Ref<CollisionArea> testArea, float depth, Ref<Node> excluded = {});
  /// Also adds the areas of all such blockers to `found`.
  static bool DoesOverlapWithSceneBlockersCollecting(Ref<CollisionArea> testArea, float depth,
                                                     List<Ref<CollisionArea>>& found, Ref<Node> excluded = {});

 private:
  bool Covers(Vec2 left, Vec2 right) const;
};
