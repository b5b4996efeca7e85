#pragma once

#include "objects/ComponentContainer.h"
#include "placement/SurfaceCollider.h"

class Item;
class TouchInputParser;
namespace engine {
class AnimationStateMachine;
class SoundClip;
}  // namespace engine

/// A bin: it swallows the items that are dropped on it.
class Trash : public ComponentContainer {
 public:
  static inline List<Ref<Trash>> AllTrashSpots;

  SurfaceCollider Surface;
  Ref<AnimationStateMachine> OptionalAnimation;  ///< Gets the trigger "Squish".
  float MaxDropDistance = 0.25f;
  Ref<TouchInputParser> TouchParser;  ///< Busy while it swallows.
  bool StandardTrash = true;          ///< Sounds like any bin, not like one of `CustomAudioClips`.
  List<Ref<SoundClip>> CustomAudioClips;
  float FlyTime = 0.25f;  ///< Seconds.
  bool OnlyTrashEdibles = false;

  Event<> OnEat;
  Event<Ref<Item>> OnEatItem;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  bool Takes(const Item& item) const;
  /// The item arrives in `delay` seconds.
  void Ate(Ref<Item> item, float delay);
  void AteAnim();

 private:
  Routine Swallow(float delay);
};
