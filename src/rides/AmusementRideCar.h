#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class Character;
class ComponentContainer;
class VudizSurface;

/// A car or basket of a ride that makes whoever sits in it lift their hands and look thrilled at speed.
class AmusementRideCar : public Behaviour {
 public:
  /// How the car's speed is measured from its movement.
  enum class VelocityTypeEnum { General, Vertical, Horizontal, Disabled, OnlyRight };

  /// Every car that has had its first frame and is not destroyed.
  static inline List<Ref<AmusementRideCar>> AmusementRideCars;

  float excitedSpeed = 0;    ///< Units per second, smoothed.
  float handRaiseSpeed = 0;  ///< Units per second, smoothed.
  CharacterExpression expression{};
  CharacterExpression altExpression{};
  float chanceOfAltExpression = 0;  ///< From 0 to 1.
  List<Ref<VudizSurface>> characterSurface;
  VelocityTypeEnum velocityType = VelocityTypeEnum::General;

  float smoothedVelocity = 0;
  Vec2 lastFramePos;
  bool hadNeutralFaceLastFrame = true;
  bool hadLoweredHandsLastFrame = true;
  float backToNormalThreshold = 0;
  List<Ref<Character>> characters;
  bool isActive = true;  ///< Cleared while the ride swings, so that the riders keep how they look.

  /// The riders take up the reactions to the current speed afresh, as after a change of what they hold.
  void ResetLastFrameBools();
  void ManuallySetSmoothedVelocity(float value) { smoothedVelocity = value; }

  void OnAttachedCharacter(Ref<ComponentContainer> container);
  void OnDetachedCharacter(Ref<ComponentContainer> container);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void LateTick() override;
  void UpdateVelocity();
  void ReactToSpeed();
};
