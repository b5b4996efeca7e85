/*
 * Runs the bar's swap between edit and play button, and the clicks of the buttons around it. The
 * mode buttons ask `HDSceneManager` for a change, which the bar refuses while its own sequence is
 * playing. `SetVisibility` either sets scales and positions directly or builds one sequence from
 * the swap and the panel's slide. The category buttons and the handle share no state with the bar:
 * they send clicks to the `CatalogView` above them and take their look from its
 * `OnTopCategoryChanged`.
 */
#include "homedesigner/interior/TopMenuBar.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/UiRect.h"
#include "graphics/animation/UISvg.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/HDSceneManager.h"

DESCRIBE_ENUM(TopMenuBar::VisibilityState, Hidden, Visible, Partial);
DESCRIBE(TopMenuBar, Behaviour, _playButton, _editButton, _topCategoryPanel);
DESCRIBE(EditModeButton, Behaviour, NewPONotification);
DESCRIBE(PlayModeButton, Behaviour);
DESCRIBE(TopCategoryButton, Behaviour, _topCategoryID, selectedGraphic, unselectedGraphic);
DESCRIBE(HideHandle, Behaviour);

namespace {

constexpr float kSwapTime = 0.2f;          ///< Seconds for a button to shrink away, and as long for the other to grow.
constexpr float kSlideTime = 0.6f;         ///< Seconds for the panel of top categories.
constexpr float kPlayButtonShare = 0.25f;  ///< The panel slides out beyond the play button by this much of it.

}  // namespace

void TopMenuBar::OnFirstFrame() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    // Lets the bar have a say before each change of mode. `OnDestroyed` takes the handler away
    // again.
    manager->OnEditModeChanging.Add(this, &TopMenuBar::AllowsEditModeChange);
  }
  if (_topCategoryPanel) {
    // The layout is brought up to date first, because the position and size read below become the
    // two ends of every later slide.
    _topCategoryPanel->LayOut();
    _visibleAnchoredPosition = _topCategoryPanel->AnchoredPosition();
    const float playWidth = _playButton ? _playButton->Size().x : 0;
    // Only x differs between the two places. With a panel 400 wide and a play button 120 wide, the
    // hidden x is 400 + 0.25 * 120 = 430.
    _hiddenAnchoredPosition = {_topCategoryPanel->Size().x + kPlayButtonShare * playWidth, _visibleAnchoredPosition.y};
  }
  // Must come after the measuring above, since it moves the panel to the hidden position.
  SetVisibility(VisibilityState::Hidden, true);
}

void TopMenuBar::OnDestroyed() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanging.Remove(this, &TopMenuBar::AllowsEditModeChange);
  }
}

// The direction does not matter: a change either way is refused until the running sequence has
// ended.
bool TopMenuBar::AllowsEditModeChange(bool /*goingActive*/) const { return !IsTransitioning(); }

// Shrinks one button, switches which of the two is active, then grows the other, 0.4 seconds in
// all. Both must be set, as their nodes are read while the sequence is built; `SetVisibility`
// checks this before it calls.
TweenSequence TopMenuBar::SwapButtons(Ref<UiRect> from, Ref<UiRect> to) const {
  return Tweens::Sequence(Ref<TopMenuBar>(const_cast<TopMenuBar*>(this)))
      .Append(Tweens::Scale(from->node(), 0, kSwapTime))
      .AppendCallback([from, to] {
        // Runs between the two scalings. After an instant setting or a finished swap the incoming
        // button has scale 0, so nothing pops up when it becomes active.
        if (to) to->node()->SetActive(true);
        if (from) from->node()->SetActive(false);
      })
      .Append(Tweens::Scale(to->node(), 1, kSwapTime).SetEase(Ease::OutBack));
}

Tween TopMenuBar::ShowTopCategoryMenu() const {
  return Tweens::AnchorMoveX(_topCategoryPanel, _visibleAnchoredPosition.x, kSlideTime);
}

Tween TopMenuBar::HideTopCategoryMenu() const {
  return Tweens::AnchorMoveX(_topCategoryPanel, _hiddenAnchoredPosition.x, kSlideTime);
}

void TopMenuBar::SetVisibility(VisibilityState state, bool instant) {
  // The running sequence is stopped before anything else is set, or it would go on moving the same
  // buttons and panel against the new state.
  _transitionSequence.Kill();
  _transitionSequence = {};
  if (!_playButton || !_editButton) return;
  const bool visible = state == VisibilityState::Visible;
  if (instant) {
    if (_topCategoryPanel)
      _topCategoryPanel->SetAnchoredPosition(visible ? _visibleAnchoredPosition : _hiddenAnchoredPosition);
    _playButton->node()->SetLocalScale(Vec3(visible ? 1.0f : 0.0f));
    _editButton->node()->SetLocalScale(Vec3(visible ? 0.0f : 1.0f));
    _playButton->node()->SetActive(visible);
    _editButton->node()->SetActive(!visible);
    return;
  }
  switch (state) {
    case VisibilityState::Visible:
      _transitionSequence = ShowPlayButton();
      // Appended, so the panel waits for the swap: 0.2 + 0.2 seconds for the buttons, then 0.6 for
      // the slide, 1 second in all.
      if (_topCategoryPanel) _transitionSequence.Append(ShowTopCategoryMenu());
      break;
    case VisibilityState::Partial:
      _transitionSequence = ShowPlayButton();
      // Joined instead of appended, so the panel does not wait for the whole swap before it slides
      // away.
      if (_topCategoryPanel) _transitionSequence.Join(HideTopCategoryMenu());
      break;
    case VisibilityState::Hidden:
      _transitionSequence = ShowEditButton();
      if (_topCategoryPanel) _transitionSequence.Join(HideTopCategoryMenu());
      break;
  }
}

// Only a request: `TopMenuBar::AllowsEditModeChange` can turn it down, so a second click during
// the swap has no effect.
void EditModeButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) manager->SetEditMode(true);
}

void PlayModeButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) manager->SetEditMode(false);
}

namespace {

constexpr uint8_t kHandleUserType = 9;  ///< The handle's shapes that take the top category's colour.

}  // namespace

void TopCategoryButton::OnCreate() {
  _catalogView = GetComponentInParent<CatalogView>();
  if (const Ref<Node> icon = node()->Find("Icon")) _uiSvgIcon = icon->GetComponent<UISvg>();
}

void TopCategoryButton::OnActivate() {
  if (!_catalogView) return;
  _catalogView->OnTopCategoryChanged.Add(this, &TopCategoryButton::HandleTopCategoryChanged);
  // Changes made while the button was inactive were not heard, so the view's present category is
  // read here.
  SetSelected(_catalogView->TopCategoryID() == _topCategoryID);
}

void TopCategoryButton::OnDeactivate() {
  if (_catalogView) _catalogView->OnTopCategoryChanged.Remove(this, &TopCategoryButton::HandleTopCategoryChanged);
}

// Every listening button hears the same event and compares it with its own id, so the one that
// loses the selection clears itself.
void TopCategoryButton::HandleTopCategoryChanged(::TopCategoryID top) { SetSelected(top == _topCategoryID); }

void TopCategoryButton::SetSelected(bool selected) {
  // The state starts as unselected, so a first call with false returns here and the icon keeps the
  // graphic it came with.
  if (selected == _isSelected) return;
  if (_uiSvgIcon) _uiSvgIcon->SetSvgReference(selected ? selectedGraphic : unselectedGraphic);
  _isSelected = selected;
}

void TopCategoryButton::OnPointerClick(const PointerEvent& /*event*/) {
  // The button does not mark itself as selected. Its look follows when the view announces the
  // change.
  if (_catalogView) _catalogView->SetTopCategory(_topCategoryID);
}

void HideHandle::OnCreate() {
  _catalogView = GetComponentInParent<CatalogView>();
  if (_catalogView) _topCategories = _catalogView->TopCategories();
  _uiSvg = GetComponent<UISvg>();
}

void HideHandle::OnActivate() {
  if (_catalogView) _catalogView->OnTopCategoryChanged.Add(this, &HideHandle::HandleTopCategoryChanged);
}

void HideHandle::OnDeactivate() {
  if (_catalogView) _catalogView->OnTopCategoryChanged.Remove(this, &HideHandle::HandleTopCategoryChanged);
}

void HideHandle::HandleTopCategoryChanged(TopCategoryID top) {
  // Recolours just the shapes of this user type; the rest of the drawing keeps its colours.
  if (_uiSvg && _topCategories)
    _uiSvg->SetUsertypeColor(kHandleUserType, Color32(_topCategories->GetMetaData(top).Color));
}

void HideHandle::OnPointerClick(const PointerEvent& /*event*/) {
  if (_catalogView) _catalogView->TogglePartialHide();
}
