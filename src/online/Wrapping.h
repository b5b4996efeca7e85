#pragma once

#include "presentation/sound/PlayRandomClip.h"

class Item;
namespace engine {
class ParticleSystem;
}

/// The part that makes an item a wrapper. What it holds is an inactive child of it, until a tap unwraps that.
class Wrapping : public KeloComponent {
 public:
  bool Enabled = false;
  Ref<Node> TrashObject;  ///< A template that may be left behind. It needs an enabled `WrappingTrashCounter`.
  List<Ref<Node>> ContainedItems;
  // Each takes the place of a shared effect.
  Ref<ParticleSystem> UnwrapParticles;
  Ref<Node> OverrideWrapParticlesTemplate;
  OnDemand<PlayRandomClip> UnwrapSound;
  Ref<SoundClip> OverrideWrapSound;

  void OnCreate(Ref<ComponentContainer> container) override;
  void Tick();
  /// Whether a tick would change nothing: it is not waiting to go after being unwrapped.
  bool IsIdle() const { return !Enabled || !markDestroyFrame_; }

  /// The first of `ContainedItems`, if any.
  Ref<Node> ContainedItem() const { return ContainedItems.Empty() ? Ref<Node>() : ContainedItems.First(); }
  void SetContainedItem(Ref<Node> item);
  /// False for what is no wrapper, or still lies on a wrapping spot. The wrapper goes in the next frame.
  bool UnWrap();
  /// The sounds and the burst of something being wrapped in this.
  void PlayWrapEffects() const;

 private:
  bool MayLeaveTrash() const;
  void DestroyContainers();
  void Release(Ref<Item> item, Ref<Node> parent);
  void DropTrash() const;

  Ref<Item> owner_;
  std::optional<int> markDestroyFrame_;  ///< When it was unwrapped. Set, it wakes its owner.
};
