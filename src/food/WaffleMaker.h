#pragma once

#include "presentation/sound/PlayRandomClip.h"

class Container;
class Item;
class ShakeBehaviour;
namespace engine {
class ParticleSystem;
}

/// A waffle maker: its button pours batter, shuts the lid, bakes a waffle in steam and opens again. It shakes its head
/// at a tap while it bakes, while the last waffle still lies in it, or once it has none left.
class WaffleMaker : public Behaviour {
 public:
  Ref<Container> waffleContainer;  ///< Where the waffle lies.
  Ref<MeshAnimator> batterAnimator;
  Ref<MeshAnimationAsset> batterAnimation;
  Ref<MeshAnimator> lidAnimator;
  Ref<MeshAnimationAsset> lidAnimation;
  Ref<MeshAnimationAsset> buttonOffAnimation, buttonOnAnimation;
  float bakeTime = 4;  ///< Seconds from the spawn to the lid opening.
  Ref<ParticleSystem> steamParticle;
  Ref<ShakeBehaviour> shakeBehaviour;  ///< Shakes at a refused tap.
  Ref<Node> touchBlocker;              ///< Shown while it bakes.
  PlayRandomClip SpawnSoundClip;       ///< The button's sound while waffles remain.
  PlayRandomClip EmptySoundClip;       ///< Its sound for the last waffle.

  bool IsPlaying() const { return sequenceIsPlaying_; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void StartAnimationSequence();
  Routine PlayAnimationSequence();
  void ShowButton(Ref<MeshAnimationAsset> look);
  void SetTapSound(const PlayRandomClip& sound);
  int Stock() const;

  Ref<Item> spawner_;
  bool sequenceIsPlaying_ = false;
};
