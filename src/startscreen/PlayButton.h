#pragma once

#include "engine/scene/BoundEvent.h"
#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"

namespace engine {
class AnimationPlayer;
class SoundClip;
}  // namespace engine
class ParentalLockPanel;
class ReachKitVisibilityController;
class Squash;
class StartScreenCharacters;
class TouchInputParser;

/// The start screen's big button: a tap leads to the globe map, once a visit. The device's back key quits the app
/// from here, unless a gate or a question stands over the screen.
class PlayButton : public ComponentContainer {
 public:
  using OnReleasedEvent = BoundEvent;

  Ref<StartScreenCharacters> StartScreenCharacterController;
  Ref<SoundClip> tapAudio;
  Ref<Node> giftNotification;
  Ref<ReachKitVisibilityController> reachKitVisibilityController;
  OnReleasedEvent OnReleased;

  /// The scene's play button, or none.
  static Ref<PlayButton> GetInstance();
  /// Makes it ignore taps, as if it had been used.
  void SetAsPressed() { hasBeenPressed = true; }
  bool HasBeenPressed() const { return hasBeenPressed; }
  bool LostTouch() const { return lostTouch; }

  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnMove(const VTouch& touch, bool insideTouchArea);
  /// The gift bubble calls it as well, with no touch.
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void SetPushed();
  void SetUnpushed();
  Routine LoadMapScene();
  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  static inline Ref<PlayButton> instance;

  Ref<TouchInputParser> touchParser;
  Ref<Squash> squash;
  Ref<AnimationPlayer> buttonAnimation;
  Vec2 squashOriginalMax;
  bool lostTouch = false;
  bool hasBeenPressed = false;
  Ref<ParentalLockPanel> parentalLockPanel;
};
