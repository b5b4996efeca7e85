#pragma once

#include "graphics/GraphicsForward.h"
#include "placement/SceneBlocker.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

enum class CharacterExpression;
class Container;
class CookingArea;
class EffectObject;
class FacialExpressionForcer;
class ReplaceCollisionAreasOnTap;
class ShakeBehaviour;
class TappableExtender;
class TouchInputParser;
struct VTouch;
class VudizSurface;
namespace engine {
class ParticleSystem;
}

/// The part that switches a prop on and off, with all that is seen and heard of it.
///
/// A switch made `silently` restores a state without the show. One made `remotely` comes from another object's logic.
class TappableObject : public KeloComponent {
 public:
  enum class StateEnum { On, Off };
  /// Which way the toggle animation plays when switching on, and off.
  enum class AnimDirection { ForwardsBackwards, AlwaysForwards, AlwaysBackwards };
  using SwitchEvent = Event<bool /*silently*/, bool /*remotely*/>;

  /// Keeps parsers busy for a while after a switch.
  struct TouchLockSettings {
    enum class TouchLockType { None, CustomDuration, AnimationDuration, SoundDuration };
    struct StateSettings {
      TouchLockSettings::TouchLockType TouchLockType = TouchLockSettings::TouchLockType::None;
      float CustomDuration = 0;  ///< Seconds.
    };

    bool Enabled = false;
    StateSettings OnTurnOn, OnTurnOff;
    List<Ref<TouchInputParser>> TouchParsersToLock;
  };

  struct SerializableTappableObject {
    StateEnum TappableState = StateEnum::On;
    bool MyEnabled = false;

    void Save(const TappableObject& tappable);
    void Load(TappableObject& tappable) const;
  };

  static constexpr StateEnum StateOf(bool on) { return on ? StateEnum::On : StateEnum::Off; }

  bool Enabled = false;
  bool MyEnabled = true;  ///< Cleared by others to forbid taps for now.
  StateEnum State = StateEnum::Off;
  Ref<TouchInputParser> TouchParser;  ///< By default the owner's.
  TouchLockSettings TouchLock;

  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> ToggleAnimation;
  Ref<MeshAnimationAsset> LoopingOnAnimation;
  List<Ref<MeshAnimator>> ExtraAnimators;
  List<Ref<MeshAnimationAsset>> ExtraToggleAnimations;  ///< One for each extra animator.
  bool PauseAndResumeLoopingAnim = false;
  AnimDirection animationDirection = AnimDirection::ForwardsBackwards;

  OnDemand<PlayRandomClip> TurnOnSound, TurnOffSound;
  OnDemand<PlaySoundLoop> OnSoundLoop, OffSoundLoop;  ///< Each follows its switch sound.
  Ref<ParticleSystem> WhileOnParticles, WhileOffParticles;
  bool PlayParticlesOnStart = true;           ///< Silent switches play them too.
  bool CanBeTurnedOffByMusicSetting = false;  ///< Of `WhileOnParticles`.

  // What follows the state.
  SceneBlocker Blocker;  ///< Uses its alternative area while on.
  Ref<Node> OnObject, OffObject;
  Ref<Container> ToggleContainer;
  List<Ref<EffectObject>> RemoteActivate;
  Ref<::CookingArea> CookingArea;
  Ref<VudizSurface> CookingSurface;
  Ref<Container> CookingContainer;
  List<Ref<FacialExpressionForcer>> facialExpressionForcers;
  List<Ref<ShakeBehaviour>> shakeBehaviours;
  CharacterExpression TurnOnReactions{};  ///< Shown by everyone in the scene. `Neutral` is none.

  Ref<ComponentContainer> owner;  ///< Empty when it was not enabled at creation; it then never switches.
  Ref<::TappableExtender> TappableExtender;
  bool started = false;  ///< From now on, every activation shows the state again.

  SwitchEvent PreTurnedOn, PreTurnedOff, OnTurnedOn, OnTurnedOff;

  void OnCreate(Ref<ComponentContainer> container) override;
  /// An owner that gives no parser leaves the taps to the tappable and its own `TouchParser`.
  void OnActivate(Ref<TouchInputParser> ownersParser = {});
  void OnDeactivate();
  void OnFirstFrame();
  void Tick(float deltaTime);
  void SyncLoadStateWhenInstantiated();

  bool IsEnabled() const { return Enabled && MyEnabled; }
  /// Its toggle animation plays, and the looping one is to follow.
  bool IsWaitingToLoop() const { return timeToLoop_.has_value(); }
  bool IsOn() const { return State == StateEnum::On; }

  // These run in full even when it is in that state already.
  void TurnOn(bool silently = false, bool remotely = false);
  void TurnOff(bool silently = false, bool remotely = false);
  void SetState(StateEnum state, bool silently = false, bool remotely = false);
  /// While one is pending, another only changes the state that it will set.
  void SetStateWithDelay(StateEnum state, float delay, bool silently = false, bool remotely = false);
  /// A tap: switches over, unless something forbids it.
  void SwitchState(bool silently = false);
  void SwitchStateWithDelay(float delay, bool silently = false);
  void SwitchStateFromTouch(const VTouch&, bool /*inside*/) { SwitchState(); }

  void PlayOnAnimationRegardlessOfState();
  /// Gives the animator this part's animation again, without playing it.
  void BecomeActiveAnimation();
  const List<Ref<ShakeBehaviour>>& GetShakeBehaviours() const { return shakeBehaviours; }

 private:
  bool AcceptsSwitch(bool remotely) const;
  bool ShowsOtherAnimation() const;
  bool WouldOutgrowContainer() const;
  void RestoreOnShow();
  void RestoreOffShow();
  void PlayOnShow();
  void PlayOffShow();
  void PlayOnParticles();
  void PlayToggleOrLoopingAnimation();
  void PlayLoopingOnAnimation();
  template <class Visit>
  void ForEachToggleAnimator(Visit visit);
  void PlayLoopDelayed(Routine& routine, Ref<PlaySoundLoop> loop);
  void LockTouchParsersForState(StateEnum state);
  void SwitchDependents(bool on, bool silently);
  void RemoteToggle(bool on, bool silently);
  void OpenOwner();
  Routine SetStateAfter(float delay, bool silently, bool remotely);
  Routine SwitchStateAfter(float delay, bool silently);

  Ref<ReplaceCollisionAreasOnTap> replaceCollisionAreasOnTap_;
  std::optional<float> timeToLoop_;  ///< Seconds left of the toggle animation, before the looping one.
  Routine playOnLoopDelayed_, playOffLoopDelayed_, setStateDelayed_;
  StateEnum stateAfterDelay_ = StateEnum::Off;
  int lastFrameRemoted_ = -1;
};
