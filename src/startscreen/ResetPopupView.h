#pragma once

#include "engine/Engine.h"
#include "engine/animation/Ease.h"
#include "startscreen/ParentalLockPanel.h"

namespace engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace engine
class ResetController;
class StartScreenButton;

/// The start screen's question before the vudiz is wiped: a dimmed screen and a panel that slides up, with the reset
/// button that asks it. The button is there only when there is something to reset. The question is for a grown-up:
/// its answer goes through the parental gate, and a gate that is cancelled leaves the question open. The back key
/// answers it as its cancel does.
class ResetPopupView : public Behaviour, public ParentalLockPanel::IStateChangeListener {
 public:
  static constexpr float kHiddenPanelY = -600;
  static constexpr float kResetButtonAwayY = 10;

  Ref<StartScreenButton> resetButton;
  Ref<UiImage> overlay;
  Ref<UiRect> popup;
  Ref<UiText> titleText;
  Ref<UiText> messageText;
  Ref<UiText> buttonLabel;

  void Initialize(Shared<ResetController> controller);
  /// From the popup's own buttons.
  void OnConfirm();
  void OnCancel();
  void ParentalLockAfterStateChange(ParentalLockPanel::State from, ParentalLockPanel::State to) override;
  /// The question is up, or on its way in or out: the back key belongs to it, not to the screen behind.
  bool IsOnScreen() const { return node()->IsActiveInHierarchy(); }

 protected:
  void Tick() override;

 private:
  void OnPromptStateChanged(bool active);
  void OnVudizReset();
  void OnResetButtonPressed(Ref<StartScreenButton> button);
  void ShowPopup();
  void HidePopup();
  void FadeOverlay(float alpha, float duration, Ease ease);

  float popupBasePosition = 0;
  float overlayBaseAlpha = 0;
  bool asking = false;
  Shared<ResetController> controller;
};
