#pragma once

#include "creator/AvatarFeatureSet.h"
#include "engine/animation/Tween.h"
#include "graphics/GraphicsForward.h"
#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

class AvatarSlotsController;

namespace engine {
class AnimationPlayer;
class SoundSource;
}  // namespace engine

/// A button that must be held for a second while two halves sweep over its face; let go early, it winds back.
class AvatarClearCharacterSlotButton : public KeloView, public IKeloResponder {
 public:
  static constexpr float TIME_TO_HOLD = 1;  ///< Seconds.
  static constexpr float kHeldScale = 1.2f, kGrowTime = 0.3f;
  static constexpr float kWindBackRate = 0.5f;  ///< Seconds of winding back for each second held.

  using ClearTriggeredHandler = Event<>;

  Ref<Node> RightCover, LeftCover, buttonFace;
  Ref<AnimationPlayer> triggerAnimation;
  Ref<SVGMeshComponent> rightCoverMeshComponent;
  Ref<SoundSource> buildUpAudioSource;
  ClearTriggeredHandler OnClearTriggered;

  float GetActivationFactor() const { return activationFactor; }
  void SetActivationFactor(float value);
  void Reset(bool skipAnimation);
  void Trigger();
  bool IsBeingHeld() const { return isBeingHeld; }

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Tap; }
  bool WantsTouch(Vec3) override;
  void TouchBegan(const KeloInternalTouch& touch) override;
  void TouchUpdated(const KeloInternalTouch& touch) override;
  void TouchEnded(const KeloInternalTouch& /*touch*/) override { CancelHold(); }
  void TouchCancelled(const KeloInternalTouch& /*touch*/) override { CancelHold(); }
  /// Winds back, the build-up sound running backwards, as when the finger lets go.
  void CancelHold();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnEditorValidate() override;

 private:
  Quat rightBaseRotation, leftBaseRotation;
  bool isBeingHeld = false, wasTriggered = false;
  float activationFactor = 0;
  Tween resetTweener, scaleTweener;
};

/// The buttons for the focused slot below the strip: they drop away whenever the focus moves or the focused
/// character changes, and come back as the new slot needs them.
class AvatarSlotsButtonsView : public Behaviour {
 public:
  static constexpr float ShowHideDuration = 0.3f, LongHideDuration = 0.8f;  ///< Seconds.
  static constexpr float HiddenScale = 1.5f;

  Ref<KeloView> _container, _buttonsContainer;
  Ref<Node> _clearAnchor;

  void Initialize(AvatarSlotsController& slotsController);
  void Show(float duration);
  void Hide(float duration);
  void HideAndRefreshButtons(bool longerTransition);
  void RefreshButtonsContainer();
  void RefreshButtonSelection();
  Tween ShowButtonsContainer();
  Tween HideButtonsContainer(bool longerTransition);
  Ref<AvatarClearCharacterSlotButton> ClearButton() const { return _clearButton; }

 protected:
  void OnFirstFrame() override { HideAndRefreshButtons(false); }
  void OnDestroyed() override;

 private:
  void OnFocusedSlotChanged(int index);
  void OnAvatarChanged(const IDcomponent& characterID);
  void OnClearTriggered();

  Ref<AvatarClearCharacterSlotButton> _clearButton;
  AvatarSlotsController* _slotsController = nullptr;
  bool _isContainerVisible = true, _isButtonsContainerVisible = true;
  float _visibleContainerY = 0, _hiddenContainerY = 0, _visibleButtonsContainerY = 0, _hiddenButtonsContainerY = 0;
  bool _willRefreshButtons = false;
  Tween _showHideTween, _refreshTween;
};
