#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;

/// Drifts after another node in x and y while its switch says so, whatever its own parents do.
class TransformFollower : public Behaviour {
 public:
  enum class ActivationTypeEnum { AlwaysOn, ItemTappable, EffectObjectTappable };

  ActivationTypeEnum activationType = ActivationTypeEnum::AlwaysOn;
  Ref<Item> controllerItem;
  Ref<EffectObject> controllerEffectObject;
  Ref<Node> transformToFollow;
  float speed = 0;  ///< Hundredths of the distance a frame.

  /// Never in the first second of a scene.
  bool ShouldFollow() const;

 private:
  void LateTick() override;

  Vec2 vudizPosLastFrame_;
};
