#pragma once

#include "presentation/sound/PlayRandomClip.h"

class Item;
class Mouth;
enum class CharacterExpression;

/// Gives off particles and a sound while its item is rubbed over a mouth, or while it cooks.
class OnHoldEffects : public Behaviour {
 public:
  Ref<Item> owner;
  float timeBetweenEffects = 0.5f;  ///< Seconds.
  bool doEffectWhenOverMouth = false;
  Ref<Node> mouthParticleTemplate;
  PlayRandomClip mouthSound;
  CharacterExpression reaction{};
  bool doEffectWhenOverCookingArea = false;
  Ref<Node> cookingParticleTemplate;
  PlayRandomClip cookingSound;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void LookForMouth();
  void Emit(Ref<Node> effect, Vec3 position, PlayRandomClip& sound) const;

  float lastEffectTime_ = 0;
  Vec2 lastPosition_;
};
