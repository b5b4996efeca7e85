#include "homedesigner/interior/TopMenuBar.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/UiRect.h"
#include "homedesigner/interior/HDSceneManager.h"

DESCRIBE_ENUM(TopMenuBar::VisibilityState, Hidden, Visible, Partial);
DESCRIBE(TopMenuBar, Behaviour, _playButton, _editButton, _topCategoryPanel);
DESCRIBE(EditModeButton, Behaviour, NewPONotification);
DESCRIBE(PlayModeButton, Behaviour);

namespace {

constexpr float kSwapTime = 0.2f;          ///< Seconds for a button to shrink away, and as long for the other to grow.
constexpr float kSlideTime = 0.6f;         ///< Seconds for the panel of top categories.
constexpr float kPlayButtonShare = 0.25f;  ///< The panel slides out beyond the play button by this much of it.

}  // namespace

void TopMenuBar::OnFirstFrame() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanging.Add(this, &TopMenuBar::AllowsEditModeChange);
    // Until the catalog is there to follow, the bar follows the mode.
    manager->OnEditModeChanged.Add(this, &TopMenuBar::HandleEditModeChanged);
  }
  if (_topCategoryPanel) {
    _topCategoryPanel->LayOut();
    _visibleAnchoredPosition = _topCategoryPanel->AnchoredPosition();
    const float playWidth = _playButton ? _playButton->Size().x : 0;
    _hiddenAnchoredPosition = {_topCategoryPanel->Size().x + kPlayButtonShare * playWidth, _visibleAnchoredPosition.y};
  }
  SetVisibility(VisibilityState::Hidden, true);
}

void TopMenuBar::OnDestroyed() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanging.Remove(this, &TopMenuBar::AllowsEditModeChange);
    manager->OnEditModeChanged.Remove(this, &TopMenuBar::HandleEditModeChanged);
  }
}

void TopMenuBar::HandleEditModeChanged(bool active) {
  SetVisibility(active ? VisibilityState::Visible : VisibilityState::Hidden, false);
}

bool TopMenuBar::AllowsEditModeChange(bool /*goingActive*/) const { return !IsTransitioning(); }

TweenSequence TopMenuBar::SwapButtons(Ref<UiRect> from, Ref<UiRect> to) const {
  return Tweens::Sequence(Ref<TopMenuBar>(const_cast<TopMenuBar*>(this)))
      .Append(Tweens::Scale(from->node(), 0, kSwapTime))
      .AppendCallback([from, to] {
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
      if (_topCategoryPanel) _transitionSequence.Append(ShowTopCategoryMenu());
      break;
    case VisibilityState::Partial:
      _transitionSequence = ShowPlayButton();
      if (_topCategoryPanel) _transitionSequence.Join(HideTopCategoryMenu());
      break;
    case VisibilityState::Hidden:
      _transitionSequence = ShowEditButton();
      if (_topCategoryPanel) _transitionSequence.Join(HideTopCategoryMenu());
      break;
  }
}

void EditModeButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) manager->SetEditMode(true);
}

void PlayModeButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) manager->SetEditMode(false);
}
