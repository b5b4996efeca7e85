#include "creator/SidewalkCategoryTab.h"

#include "creator/SidewalkCategorySign.h"
#include "graphics/animation/UISvg.h"
#include "graphics/animation/UISvgAnimator.h"

DESCRIBE(SidewalkCategoryTab, Behaviour, categoryToSet, UISvgImage, inactiveSprite, animator, selectAnimation,
         enableAnimation);
DESCRIBE_METHODS(SidewalkCategoryTab, OnCategoryButtonPressed);

void SidewalkCategoryTab::OnEditorValidate() {
  if (!UISvgImage) UISvgImage = GetComponent<UISvg>();
  if (UISvgImage && inactiveSprite.IsValid()) UISvgImage->SetSvgReference(inactiveSprite);
}

void SidewalkCategoryTab::OnCreate() {
  if (!UISvgImage) UISvgImage = GetComponent<UISvg>();
  // The tabs are the children of one bar that carry a tab, in their order there.
  Ref<Node> bar = transform()->Parent();
  if (!bar) return;
  tabCount_ = 0;
  for (Ref<Node> child : bar->Children()) {
    Ref<SidewalkCategoryTab> tab = child->GetComponentInChildren<SidewalkCategoryTab>(Search::IncludeInactive);
    if (!tab || tab->node() != child) continue;
    if (tab == this) tabIndex_ = tabCount_;
    ++tabCount_;
  }
}

void SidewalkCategoryTab::SetVisible(bool visible, bool skipDelay, bool ignoreCurrentState) {
  if (visible == isVisible_ && !ignoreCurrentState) return;
  isVisible_ = visible;
  if (!visible) {
    isSelected_ = false;
    node()->SetSiblingIndex(tabIndex_);
  }
  // The last appears first, and each before it a little later.
  const float delay =
      visible && !skipDelay ? tabCount_ * kAppearStagger + kAppearDelay - tabIndex_ * kAppearStagger : 0;
  Play(enableAnimation, visible, delay);
}

void SidewalkCategoryTab::SetSelectionState(bool selected) {
  if (!isVisible_) return;
  isSelected_ = selected;
  if (animator && animator->IsPlaying() && animator->Animation() != selectAnimation) {
    // Still appearing: the selection shows once it has.
    animator->OnPlayComplete.Add(this, &SidewalkCategoryTab::DelayedSetSelectionState);
    return;
  }
  if (selected) {
    node()->SetSiblingIndex(node()->Parent() ? node()->Parent()->ChildCount() : 0);
  } else if (animator && animator->Animation() == selectAnimation) {
    node()->SetSiblingIndex(tabIndex_);
  }
  Play(selectAnimation, selected, 0);
}

void SidewalkCategoryTab::DelayedSetSelectionState() {
  animator->OnPlayComplete.Clear();
  SetSelectionState(isSelected_);
}

void SidewalkCategoryTab::OnCategoryButtonPressed() {
  if (!isVisible_ || isSelected_ || !SidewalkCategorySign::Instance) return;
  SidewalkCategorySign::Instance->SwitchCategoryWithParams(
      SwitchCategoryParams::SwitchCategoryParamsForCategory(categoryToSet));
}

/// Backwards undoes what forwards showed, from the drawing that the tab shows now: a tab at rest that loses the
/// selection stays as it is, and one that was never shown stays away.
void SidewalkCategoryTab::Play(Ref<MeshAnimationAsset> animation, bool forwards, float delay) {
  if (!animator) return;
  int shownFrame = 0;
  if (!forwards && animation && UISvgImage)
    shownFrame = std::max(animation->frameReferences.IndexOf(UISvgImage->SvgReference()), 0);
  animator->AnimationAsset = animation;
  animator->SetAnimation(animation);
  animator->Jump(0);
  animator->StartDelay = delay;
  if (forwards) {
    animator->Play(1);
  } else {
    animator->PlayReversedFromFrame(shownFrame, 1);
  }
}
