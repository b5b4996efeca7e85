/*
 * Asks for confirmation before the saves are wiped. Initialize has to run first: it records the
 * resting layout, hides the panel and subscribes to the controller, whose prompt event then drives
 * ShowPopup and HidePopup. Confirming opens the parental gate, whose state changes return to
 * ParentalLockAfterStateChange; a passed gate wipes and dismisses, while cancelling only
 * dismisses. Touch input is blocked from the start of the show until the hide has finished.
 */
#include "startscreen/ResetPopupView.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "frame/PlaysetPlugin.h"
#include "kit/locale/Locale.h"
#include "kit/reachkit/ParentalLock.h"
#include "placement/TouchParserManager.h"
#include "startscreen/ResetController.h"
#include "startscreen/RightToLeftLayout.h"
#include "startscreen/StartScreenButton.h"

DESCRIBE(ResetPopupView, Behaviour, resetButton, overlay, popup, titleText, messageText, buttonLabel);
DESCRIBE_METHODS(ResetPopupView, OnConfirm, OnCancel);

namespace {

// Seconds.
constexpr float kShowTime = 0.4f;
constexpr float kHideTime = 0.2f;
constexpr float kResetButtonAwayTime = 0.4f;
constexpr float kPanelOvershoot = 1.01f;

void Localize(Ref<UiText> field, const std::string& key) {
  // An unset field is skipped, so a popup without one of the texts still initialises.
  if (field) field->Text = Kelo::Locale::Locale::GetLocalizedString(key);
}

}  // namespace

void ResetPopupView::Initialize(Shared<ResetController> resetController) {
  controller = resetController;
  // Read from the right, the question is answered from the right: the confirm button and the cancel one change sides.
  if (RightToLeftLayout::Applies()) RightToLeftLayout::Mirror(popup->node());
  // Both resting values are read before the panel is moved to -600 and the overlay cleared. Read
  // afterwards, they would make ShowPopup animate to the hidden state.
  popupBasePosition = popup->node()->LocalPosition().y;
  overlayBaseAlpha = overlay->color.a;
  Vec3 place = popup->node()->LocalPosition();
  popup->node()->SetLocalPosition({place.x, kHiddenPanelY, place.z});
  overlay->SetAlpha(0);
  controller->OnPromptActiveStateChanged.Add(this, &ResetPopupView::OnPromptStateChanged);
  controller->OnVudizReset.Add(this, &ResetPopupView::OnVudizReset);
  // A key that was never stored reads as 0, so the button is removed unless the preference is
  // exactly 1.
  if (Preferences::GetInt(PlaysetPlugin::kShowResetButtonKey, 0) == 1) {
    resetButton->OnButtonPressed.Add(this, &ResetPopupView::OnResetButtonPressed);
  } else if (resetButton) {
    Destroy(resetButton->node());
  }
  Localize(titleText, "VIMO_RESET_CONFIRMATION_TITLE");
  Localize(messageText, "VIMO_RESET_CONFIRMATION_MESSAGE");
  Localize(buttonLabel, "VIMO_RESET_CONFIRMATION_BUTTON_LABEL");
}

void ResetPopupView::OnResetButtonPressed(Ref<StartScreenButton> /*button*/) { controller->ShowPrompt(); }

void ResetPopupView::OnConfirm() {
  Ref<ParentalLockPanel> gate = Scenes::Find<ParentalLockPanel>(Search::IncludeInactive);
  // A gate that is already open is left alone, so a second press on confirm does not open it
  // again.
  if (!gate || gate->CurrentState() != ParentalLockPanel::State::Hidden) return;
  gate->OpenFor(Ref<Component>(this));
}

void ResetPopupView::ParentalLockAfterStateChange(ParentalLockPanel::State /*from*/, ParentalLockPanel::State to) {
  Ref<ParentalLockPanel> gate = Scenes::Find<ParentalLockPanel>(Search::IncludeInactive);
  if (!gate) return;
  gate->FollowChange(to, Ref<Component>(this), [this](bool passed) {
    if (!passed) {
      TouchParserManager::Instance()->BlockAllInputs = true;  // The question still holds the screen.
      return;
    }
    // The wipe comes before the dismissal, so the reset button starts to slide away while the
    // question is still up.
    controller->ResetVudiz();
    controller->DismissPrompt();
  });
}

void ResetPopupView::OnCancel() { controller->DismissPrompt(); }

void ResetPopupView::Tick() {
  // The gate over the question, or the parents' section's own, takes the key for itself.
  if (!asking || !Input::WentDown(Key::Escape) || Kelo::ReachKit::ParentalLock::visible) return;
  const Ref<ParentalLockPanel> gate = Scenes::Find<ParentalLockPanel>(Search::IncludeInactive);
  if (gate && gate->CurrentState() != ParentalLockPanel::State::Hidden) return;
  OnCancel();
}

void ResetPopupView::OnPromptStateChanged(bool active) {
  // Drops at the start of the hide, while the node stays active until the slide ends. In those 0.2
  // seconds the back key does not cancel a second time, and IsOnScreen still keeps the play button
  // from quitting the app.
  asking = active;
  if (active) {
    ShowPopup();
  } else {
    HidePopup();
  }
}

void ResetPopupView::FadeOverlay(float alpha, float duration, Ease ease) {
  // The lambdas capture this copy of the reference, so they do not depend on the view itself.
  Ref<UiImage> image = overlay;
  Tweens::To(
      image, [image] { return image->color.a; }, [image](float a) { image->SetAlpha(a); }, alpha, duration)
      .SetEase(ease);
}

void ResetPopupView::ShowPopup() {
  // HidePopup leaves the node switched off, so it has to be active again before the panel can be
  // seen sliding in.
  node()->SetActive(true);
  TouchParserManager::Instance()->BlockAllInputs = true;
  FadeOverlay(overlayBaseAlpha, kShowTime, Ease::OutCubic);
  Tweens::LocalMoveY(popup->node(), popupBasePosition, kShowTime).SetEase(Ease::OutBack, kPanelOvershoot);
}

void ResetPopupView::HidePopup() {
  FadeOverlay(0, kHideTime, Ease::InCubic);
  Tweens::LocalMoveY(popup->node(), kHiddenPanelY, kHideTime)
      .SetEase(Ease::InBack, kPanelOvershoot)
      .OnComplete(this, [this] {
        // Waits for the slide to end; switching the node off earlier would cut the animation
        // short, and touches would reach the screen behind a panel still in view.
        node()->SetActive(false);
        TouchParserManager::Instance()->BlockAllInputs = false;
      });
}

void ResetPopupView::OnVudizReset() {
  // The constant is a target, not a distance: the button ends at local y 10 wherever it started.
  if (resetButton)
    Tweens::LocalMoveY(resetButton->node(), kResetButtonAwayY, kResetButtonAwayTime).SetEase(Ease::InBack);
}
