/*
 * Decides from the number of location loads whether the sidewalk's button is held back, introduced
 * or left alone. OnCreate only sets the flags, and ApplyNextFrame acts on them a frame after the
 * first one. In a home designer interior that is still to be introduced, the button may instead
 * return when edit mode ends.
 */
#include "creator/SidewalkSignOnboardingBehaviour.h"

#include "creator/SidewalkOpenCloseButton.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/interior/HDSceneManager.h"

DESCRIBE(SidewalkSignOnboardingBehaviour, Behaviour, sidewalkOpenCloseButton);

namespace {

constexpr const char* sourceStr = "ob";
constexpr int kIntroducingVisit = 2;  // The location load, counting the present one, that brings the button in.

}  // namespace

void SidewalkSignOnboardingBehaviour::OnCreate() {
  if (!Onboarding::ShouldPlayFTUE()) return;
  const int visit = LocalAppMetrics::LocationLoadCount();
  const Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  if (!scene || !scene->IsHomeDesignerScene()) {
    // Visit 1 only hides the button, visit 2 hides it and then introduces it, and from visit 3 on
    // neither flag is set.
    shouldHideButton_ = visit <= kIntroducingVisit;
    shouldShowButton_ = visit == kIntroducingVisit;
  } else if (Onboarding::ShouldIntroduceHomeDesignerInterior()) {
    // In an interior that is new to the child, it waits until the child has left edit mode.
    shouldHideButton_ = true;
    // Up to the second visit nothing listens for the end of edit mode, so this block stays in
    // place.
    if (visit <= kIntroducingVisit) return;
    interior_ = HDSceneManager::Instance() ? HDSceneManager::Instance() : Scenes::Find<HDSceneManager>();
    if (interior_) interior_->OnEditModeChanged.Add(this, &SidewalkSignOnboardingBehaviour::HDSceneEditModeChanged);
  }
}

Routine SidewalkSignOnboardingBehaviour::ApplyNextFrame() {
  co_await NextFrame();
  if (!sidewalkOpenCloseButton) co_return;
  if (shouldHideButton_) sidewalkOpenCloseButton->SetEntryPointHidden(true, sourceStr, false);
  if (!shouldShowButton_) co_return;
  // The block has to go first, because PlayOnboarding does nothing for a button that is blocked
  // and out of view.
  sidewalkOpenCloseButton->SetEntryPointHidden(false, sourceStr, false);
  sidewalkOpenCloseButton->PlayOnboarding();
}

void SidewalkSignOnboardingBehaviour::HDSceneEditModeChanged(bool active) {
  if (active) return;
  if (sidewalkOpenCloseButton) sidewalkOpenCloseButton->SetEntryPointHidden(false, sourceStr, false);
  // One exit from edit mode is enough; later changes no longer concern this behaviour.
  interior_->OnEditModeChanged.Remove(this, &SidewalkSignOnboardingBehaviour::HDSceneEditModeChanged);
}
