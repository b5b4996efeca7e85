#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Item;
class TouchInputParser;

/// A scanner: it beeps when something is moved into its area, or when its own item is held over another.
class ItemBeeper : public ComponentContainer {
 public:
  static inline List<Ref<ItemBeeper>> AllItemBeepers;

  bool ShouldOnlyBeepWhenSelfMoved = false;
  bool BeepOnItems = true;
  bool BeepOnCharacters = false;
  bool canBeepRepeatedlyOnSameThing = true;
  Ref<CollisionArea> BeepArea;
  PlayRandomClip BeepSound;
  Ref<MeshAnimator> Animator, SecondaryAnimator;
  Ref<MeshAnimationAsset> Animation;
  Ref<Node> ToggleObject;  ///< Shown during a beep.
  float CoolDownTime = 1;  ///< Seconds that a beep lasts.
  Ref<TouchInputParser> TouchParserToLockWhileBeeping;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  bool CanBeep() const { return !beeping_; }
  void BeepForObject(Ref<PlaysetObject> object);
  /// Looks for an item under it.
  void TryBeep();
  /// Beeps at nothing in particular.
  void BeepExt();

 private:
  Routine Beep();
  void SetBeeping(bool beeping);

  Ref<Item> ownerItem_;
  Ref<PlaysetObject> lastBeepedObject_;
  float nextTryTime_ = 0;
  bool beeping_ = false;
};
