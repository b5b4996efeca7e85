#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class Container;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// The part whose taps step through the frames of an animation, like a dial.
class StepTappableObject : public KeloComponent {
 public:
  struct AnimationLoopReference {
    Ref<MeshAnimator> Animator;
    Ref<MeshAnimationAsset> LoopingAnimation;
  };

  struct SerializableStepTappableObject {
    int CurrentFrame = 0;

    void Save(const StepTappableObject& tappable) { CurrentFrame = tappable.CurrentFrame; }
    /// The first frame shows it.
    void Load(StepTappableObject& tappable) const { tappable.CurrentFrame = CurrentFrame; }
  };

  bool Enabled = false;
  bool MyEnabled = true;  ///< Cleared by others to forbid taps for now.
  int CurrentFrame = 0;
  bool UseFrameCountOverride = false;  ///< Counts to `FrameCountOverride`, and moves no animator.
  int FrameCountOverride = 0;

  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> Animation, AnimationLowend;
  List<Ref<MeshAnimator>> ExtraAnimators;
  List<Ref<MeshAnimationAsset>> ExtraAnimations;  ///< One for each extra animator.
  /// Above 1, a tap plays that many frames, and `CurrentFrame` stays as it is.
  int FramesPerClick = 1, FramesPerClickLowend = 1;
  Ref<TouchInputParser> TouchParserToLock;  ///< Busy while they play.
  OnDemand<PlayRandomClip> OnTapSound;
  Ref<ParticleSystem> AddParticles;

  // Each is empty, or has an entry for every frame.
  List<PlaySoundLoop> StepSoundLoop;
  List<Ref<ParticleSystem>> StepParticles;
  List<AnimationLoopReference> StepAnimationLoops;
  bool skipParticlesOnStart = false;

  bool UnlockChildrenOnFrameX = false;  ///< What is inside can be touched only on `UnlockChildrenOnFrame`.
  int UnlockChildrenOnFrame = 5;
  Ref<Container> ToggleContainer;
  Ref<TouchInputParser> TouchParserLockOnFrameX;  ///< Disabled on that frame.
  int SetTappableOnFrameX = -1;                   ///< The frame on which the owner's switch is `SetTappableState`.
  bool SetTappableState = true;

  Ref<TouchInputParser> TapRemover;  ///< Steps back. It needs `TouchParserLockOnFrameX`.
  Ref<MeshAnimator> RemoveAnimator;
  Ref<ParticleSystem> RemoveParticles;
  OnDemand<PlayRandomClip> OnTapRemoveSound;

  Event<> OnTapped;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnDeactivate();
  void OnFirstFrame();

  bool IsEnabled() const { return Enabled && MyEnabled; }
  /// Any step back past the first frame lands on the last.
  void OnTap(int framesToMove = 1);
  /// Gives the animators this part's animations again, at the current frame.
  void BecomeActiveAnimation();
  void LockChildren(bool lock);
  /// Stops the sound and the particles of the current frame.
  void StopStepEffects();

 private:
  void StepBy(int frames);
  void OnTapRemove(const VTouch& touch, bool inside);
  void JumpAnimators(int frame);
  void ShowExtraAnimations();
  void StartStepEffects(bool withParticles);
  Ref<ParticleSystem> CurrentParticles() const;
  void UnlockOnFrame();
  void SetOwnersTappable();
  Routine PlayAnimationForXFrames();

  Ref<ComponentContainer> owner_;
  Routine click_;
  int targetFrame_ = 0;
};
