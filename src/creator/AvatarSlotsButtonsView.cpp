/*
 * Runs the area with the button that empties the focused slot, which must be held until its ring
 * has closed. A full hold raises an event that clears the slot. The store's answer, like a change
 * of focus, then slides the buttons out, sets them up for the focused slot and slides them in
 * again. The outer container is moved by `Show` and `Hide`, the inner one by these refreshes, and
 * each has its own flag, so the two can overlap. `Initialize` must run first, while both stand in
 * their visible places.
 */
#include "creator/AvatarSlotsButtonsView.h"

#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/AvatarSlots.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/MeshRenderer.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "kit/view/KeloUITweeningExtensions.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AvatarClearCharacterSlotButton, KeloView, RightCover, LeftCover, buttonFace, triggerAnimation,
         rightCoverMeshComponent, buildUpAudioSource);
DESCRIBE(AvatarSlotsButtonsView, Behaviour, _container, _buttonsContainer, _clearAnchor);

namespace UI = KeloUITweeningExtensions;

namespace {

// A negative pitch plays the sound backwards, here at twice the speed.
constexpr float kBackwardsPitch = -2;
constexpr float kEndOfClip = 0.01f;  ///< Seconds before the end, where a sound played backwards starts.
constexpr float kHalf = 0.5f;

// Counts in whole turns, clockwise as seen from the front: 0.25 gives 90 degrees. The sweep is
// added to the base rotation, so a cover may start at any angle.
Quat SweptBy(Quat base, float turns) { return base * glm::angleAxis(glm::radians(turns * 360), Vec3(0, 0, -1)); }

}  // namespace

// Fills in only what was left unset. `OnCreate` calls it too, so the button also works when the
// references were not set beforehand.
void AvatarClearCharacterSlotButton::OnEditorValidate() {
  KeloView::OnEditorValidate();
  if (!triggerAnimation) triggerAnimation = node()->GetComponentInChildren<AnimationPlayer>(Search::IncludeInactive);
  if (!buildUpAudioSource) buildUpAudioSource = GetComponent<SoundSource>();
  if (!rightCoverMeshComponent && RightCover) rightCoverMeshComponent = RightCover->GetComponent<SVGMeshComponent>();
}

void AvatarClearCharacterSlotButton::OnCreate() {
  KeloView::OnCreate();
  OnEditorValidate();
  // The sweep is set from these and not added to the present rotation, so they must be read before
  // `SetActivationFactor` first turns the covers.
  if (RightCover) rightBaseRotation = RightCover->LocalRotation();
  if (LeftCover) leftBaseRotation = LeftCover->LocalRotation();
}

// The button can be switched off in the middle of a hold or a wind-back, and must not come back
// half closed.
void AvatarClearCharacterSlotButton::OnActivate() {
  KeloView::OnActivate();
  Reset(true);
}

// The right cover sweeps from the start, the left one from half way. At 0.3 the right stands at
// 108 degrees and the left at 0; at 0.75 they stand at 270 and 90.
void AvatarClearCharacterSlotButton::SetActivationFactor(float value) {
  activationFactor = Clamp01(value);
  if (RightCover) RightCover->SetLocalRotation(SweptBy(rightBaseRotation, activationFactor));
  if (LeftCover) LeftCover->SetLocalRotation(SweptBy(leftBaseRotation, Clamp01(activationFactor - kHalf)));
  // Past half way the right half has swept round under the left one, which covers the rest.
  if (const Ref<MeshRenderer> renderer = rightCoverMeshComponent ? rightCoverMeshComponent->GetMeshRenderer() : nullptr)
    renderer->SetEnabled(activationFactor < kHalf);
}

// Refuses a second finger during a hold, and any touch while the trigger animation plays.
bool AvatarClearCharacterSlotButton::WantsTouch(Vec3) {
  return !isBeingHeld && !(triggerAnimation && triggerAnimation->IsPlaying());
}

void AvatarClearCharacterSlotButton::TouchBegan(const KeloInternalTouch& /*touch*/) {
  if (wasTriggered) return;
  isBeingHeld = true;
  // Stops the wind-back of an earlier hold, which would pull against this one. The factor is kept,
  // so the new hold goes on from where the covers are.
  resetTweener.Kill();
  scaleTweener.Kill();
  scaleTweener = Tweens::Scale(node(), Vec3(kHeldScale, kHeldScale, 1), kGrowTime);
  if (!buildUpAudioSource) return;
  // If the sound is still running backwards from a cancelled hold, it turns round where it is;
  // otherwise it starts from the beginning.
  buildUpAudioSource->Pitch = 1;
  if (!buildUpAudioSource->IsPlaying()) {
    buildUpAudioSource->SetTime(0);
    buildUpAudioSource->Play();
  }
}

void AvatarClearCharacterSlotButton::TouchUpdated(const KeloInternalTouch& /*touch*/) {
  if (wasTriggered || !isBeingHeld) return;
  // Grows with time and not with the number of frames. A hold resumed at 0.4 needs only 60% of
  // `TIME_TO_HOLD`.
  SetActivationFactor(activationFactor + Time::Delta() / TIME_TO_HOLD);
  if (activationFactor >= 1) Trigger();
}

void AvatarClearCharacterSlotButton::Trigger() {
  // Comes first because it clears `wasTriggered`, which is then set so that the finger still on
  // the button cannot start filling it again. The flag is up before the event is raised, so
  // listeners find the hold already over.
  Reset(false);
  if (triggerAnimation) triggerAnimation->Play();
  wasTriggered = true;
  OnClearTriggered.Raise();
  if (buildUpAudioSource) buildUpAudioSource->Stop();
  if (ResourcePackageCharacterCreatorUI::IsPresent()) {
    if (const Ref<SoundClip> clip = ResourcePackageCharacterCreatorUI::Instance()->SFX_SlotClear)
      AudioManager::Play(AudioParams::Create(clip));
  }
}

void AvatarClearCharacterSlotButton::CancelHold() {
  // A triggered button has had its effect, so its sound is not wound back. The check must precede
  // `Reset`, which clears the flag.
  if (!wasTriggered && buildUpAudioSource && buildUpAudioSource->Clip) {
    buildUpAudioSource->Pitch = kBackwardsPitch;
    if (!buildUpAudioSource->IsPlaying()) {
      // A build-up that has already run out has no place to turn round, so it starts from just
      // before its end.
      buildUpAudioSource->SetTime(buildUpAudioSource->Clip->Length() - kEndOfClip);
      buildUpAudioSource->Play();
    }
  }
  Reset(false);
}

void AvatarClearCharacterSlotButton::Reset(bool skipAnimation) {
  isBeingHeld = false;
  wasTriggered = false;
  resetTweener.Kill();
  scaleTweener.Kill();
  if (skipAnimation) {
    SetActivationFactor(0);
    if (buttonFace) buttonFace->SetLocalRotation(Quat(1, 0, 0, 0));
    node()->SetLocalScale(Vec3(1));
    return;
  }
  // The covers wind back at a steady speed: from a factor of 0.5 it takes half as long as from 1,
  // and the button shrinks in the same time.
  const float duration = activationFactor * kWindBackRate;
  resetTweener =
      Tweens::To(
          this, [button = Ref<AvatarClearCharacterSlotButton>(this)] { return button->GetActivationFactor(); },
          [button = Ref<AvatarClearCharacterSlotButton>(this)](float value) { button->SetActivationFactor(value); },
          0.f, duration)
          .SetEase(Ease::Linear);
  scaleTweener = Tweens::Scale(node(), Vec3(1), duration);
}

void AvatarSlotsButtonsView::Initialize(AvatarSlotsController& slotsController) {
  _slotsController = &slotsController;
  if (_container && AvatarInterfaceManager::Instance) {
    // Where the area would stand on the screen's bottom edge: it counts from its own anchor.
    const float bottomY = AvatarInterfaceManager::Instance->ScreenVudizRect.y;
    const float bottom = _container->TransformVudizToUIPosition({0, bottomY, 0}).y;
    // Puts the hidden area one and a half heights below the screen's edge. With the area at 3, a
    // height of 4 and the edge at -5, the drop is 3 + 6 + 5 = 14 and the hidden place is -11.
    const float drop = _container->GetUIPositionY() + 1.5f * _container->rect->GetHeight() - bottom;
    _visibleContainerY = _container->GetUIPositionY();
    _hiddenContainerY = _visibleContainerY - drop;
    if (_buttonsContainer) {
      _visibleButtonsContainerY = _buttonsContainer->GetUIPositionY();
      _hiddenButtonsContainerY = _visibleButtonsContainerY - drop;
    }
  }
  _isContainerVisible = _isButtonsContainerVisible = true;
  if (_clearAnchor) {
    // Inactive children are searched too, since the anchor is switched off whenever the focused
    // slot is empty.
    _clearButton = _clearAnchor->GetComponentInChildren<AvatarClearCharacterSlotButton>(Search::IncludeInactive);
    if (_clearButton) _clearButton->OnClearTriggered.Add(this, &AvatarSlotsButtonsView::OnClearTriggered);
  }
  slotsController.OnFocusedSlotChanged.Add(this, &AvatarSlotsButtonsView::OnFocusedSlotChanged);
  AvatarSerializationManager& avatars = AvatarSerializationManager::GetSharedInstance();
  avatars.OnAvatarSaved.Add(this, &AvatarSlotsButtonsView::OnAvatarChanged);
  avatars.OnAvatarRemoved.Add(this, &AvatarSlotsButtonsView::OnAvatarChanged);
}

void AvatarSlotsButtonsView::OnDestroyed() {
  AvatarSerializationManager& avatars = AvatarSerializationManager::GetSharedInstance();
  avatars.OnAvatarSaved.Remove(this, &AvatarSlotsButtonsView::OnAvatarChanged);
  avatars.OnAvatarRemoved.Remove(this, &AvatarSlotsButtonsView::OnAvatarChanged);
}

void AvatarSlotsButtonsView::Show(float duration) {
  if (_isContainerVisible || !_container) return;
  // A `Hide` still under way must be stopped before the buttons are switched on, or its callback
  // would switch them off again.
  _showHideTween.Kill();
  if (_buttonsContainer) _buttonsContainer->node()->SetActive(true);
  AvatarInterfaceManager::RecalculateDepthThickness(node());
  _showHideTween = Tweens::Sequence(_container)
                       .Append(UI::DOMoveY(_container, _visibleContainerY, duration).SetEase(Ease::OutBack))
                       .Join(Tweens::Scale(_container->node(), 1, duration).SetEase(Ease::OutBack));
  _isContainerVisible = true;
}

void AvatarSlotsButtonsView::Hide(float duration) {
  if (!_isContainerVisible || !_container) return;
  _showHideTween.Kill();
  _showHideTween = Tweens::Sequence(_container)
                       .Append(UI::DOMoveY(_container, _hiddenContainerY, duration).SetEase(Ease::InBack))
                       .Join(Tweens::Scale(_container->node(), HiddenScale, duration).SetEase(Ease::InBack))
                       .AppendCallback([view = Ref<AvatarSlotsButtonsView>(this)] {
                         if (view->_buttonsContainer) view->_buttonsContainer->node()->SetActive(false);
                       });
  // The flag tells where the area is heading, not where it is, so a `Show` during the slide is not
  // ignored.
  _isContainerVisible = false;
}

Tween AvatarSlotsButtonsView::ShowButtonsContainer() {
  _isButtonsContainerVisible = true;
  if (!_buttonsContainer) return {};
  return Tweens::Sequence(_buttonsContainer)
      .Append(UI::DOMoveY(_buttonsContainer, _visibleButtonsContainerY, ShowHideDuration).SetEase(Ease::OutBack))
      .Join(Tweens::Scale(_buttonsContainer->node(), 1, ShowHideDuration).SetEase(Ease::OutBack));
}

// Gives its tween so that a sequence can wait for it. The flag changes even without a container,
// in which case the tween is empty.
Tween AvatarSlotsButtonsView::HideButtonsContainer(bool longerTransition) {
  _isButtonsContainerVisible = false;
  if (!_buttonsContainer) return {};
  const float duration = longerTransition ? LongHideDuration : ShowHideDuration;
  const Ease ease = longerTransition ? Ease::InBack : Ease::OutQuad;
  return Tweens::Sequence(_buttonsContainer)
      .Append(UI::DOMoveY(_buttonsContainer, _hiddenButtonsContainerY, duration).SetEase(ease))
      .Join(Tweens::Scale(_buttonsContainer->node(), HiddenScale, duration).SetEase(ease));
}

// Changes the buttons while they are out of view. If they are already out, there is nothing to
// wait for and they are set up at once.
void AvatarSlotsButtonsView::HideAndRefreshButtons(bool longerTransition) {
  if (!_isButtonsContainerVisible) return RefreshButtonsContainer();
  _refreshTween.Kill();
  // Until the slide ends, further changes start nothing new, since the refresh reads the focus
  // when it runs. If the focus goes from 3 to -1 to 4 during one slide, the buttons come back for
  // slot 4.
  _willRefreshButtons = true;
  _refreshTween = Tweens::Sequence(node())
                      .Append(HideButtonsContainer(longerTransition))
                      .AppendCallback([view = Ref<AvatarSlotsButtonsView>(this)] {
                        view->RefreshButtonsContainer();
                        view->_willRefreshButtons = false;
                      });
}

void AvatarSlotsButtonsView::RefreshButtonsContainer() {
  // Without a focused slot the buttons stay out; the next change of focus brings them in.
  if (!_slotsController || !_slotsController->FocusedSlot()) return;
  _refreshTween.Kill();
  RefreshButtonSelection();
  ShowButtonsContainer();
}

void AvatarSlotsButtonsView::RefreshButtonSelection() {
  AvatarSlotController* focused = _slotsController ? _slotsController->FocusedSlot() : nullptr;
  // An empty slot has nothing to clear. Switching the anchor on also resets the button through its
  // `OnActivate`.
  if (_clearAnchor) _clearAnchor->SetActive(focused && focused->IsOccupied());
}

// A hold belongs to the slot it began on: once the focus moves, it is over.
void AvatarSlotsButtonsView::OnFocusedSlotChanged(int /*index*/) {
  if (_clearButton && _clearButton->IsBeingHeld()) _clearButton->CancelHold();
  if (!_willRefreshButtons) HideAndRefreshButtons(false);
}

void AvatarSlotsButtonsView::OnAvatarChanged(const IDcomponent& characterID) {
  AvatarSlotController* focused = _slotsController ? _slotsController->FocusedSlot() : nullptr;
  // Changes to other characters leave the buttons alone. By the end of the longer slide, the slot
  // has read the store again and `IsOccupied` is up to date.
  if (focused && focused->CharacterID == characterID && !_willRefreshButtons) HideAndRefreshButtons(true);
}

void AvatarSlotsButtonsView::OnClearTriggered() {
  AvatarSlotController* focused = _slotsController ? _slotsController->FocusedSlot() : nullptr;
  // A change of focus cancels the hold, so this is the slot on which it began. The buttons are
  // refreshed by the store's event, not here.
  if (focused) focused->Clear();
}
