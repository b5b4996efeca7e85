#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

enum class CharacterExpression;
class ShakeBehaviour;
class TouchInputParser;
namespace engine {
class ParticleSystem;
}

/// The part that answers every tap in the same way, like a bell.
class StatelessTappableObject : public KeloComponent {
 public:
  /// How long a tap lasts.
  enum class TouchLockTypeEnum { SoundLenght, AnimationLength, None };

  bool Enabled = false;
  bool MyEnabled = true;  ///< Cleared by others to forbid taps for now.
  TouchLockTypeEnum TouchLockResetType = TouchLockTypeEnum::SoundLenght;
  List<Ref<TouchInputParser>> TouchParsersToLock;  ///< Busy while a tap lasts.

  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> Animation;
  List<Ref<MeshAnimator>> ExtraAnimators;
  List<Ref<MeshAnimationAsset>> ExtraAnimations;  ///< One for each extra animator.
  bool ResetAnimation = true;                     ///< Back to frame 0 when the tap ends.

  OnDemand<PlayRandomClip> TapSounds;
  Ref<ParticleSystem> TapParticles;
  Ref<ParticleSystem> PauseParticles;     ///< Play between taps.
  CharacterExpression TurnOnReactions{};  ///< Shown by everyone in the scene. `Neutral` is none.
  List<Ref<ShakeBehaviour>> shakeBehaviours;

  Event<> OnTapped;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnDeactivate();
  void OnFirstFrame();

  bool IsEnabled() const { return Enabled && MyEnabled; }
  /// Its tap sound, made now if content gave it none, for what sets one up while it plays.
  PlayRandomClip& MakeTapSounds();
  /// A tap during another starts it anew.
  void OnTap();
  bool IsInTapMode() const { return isInTapMode_; }
  void ForceStopTapMode();
  /// Leaves tap mode as it is.
  void StopRoutines();
  /// Gives the animator this part's animation again, at its start.
  void BecomeActiveAnimation();

 private:
  void PlayParticles();
  void ResetAnimators();
  float CooldownDuration() const;
  Routine TouchCooldownRoutine(float duration);
  Routine WaitForParticles();

  Ref<ComponentContainer> owner_;
  Routine touchCooldownRoutine_, waitForParticlesRoutine_;
  bool isInTapMode_ = false;
};
