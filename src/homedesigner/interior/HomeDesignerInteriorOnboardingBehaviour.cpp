/*
 * Chooses on the first frame between two introductions to furnishing a home. The first hides parts
 * of the screen until edit mode is closed, and the second bounces the catalog buttons of the
 * categories with things to play with. Each is reported as introduced only once the player has
 * done what it waits for: leaving edit mode, or tapping a bouncing category. The second is
 * considered only when the first is no longer due.
 */
#include "homedesigner/interior/HomeDesignerInteriorOnboardingBehaviour.h"

#include "engine/animation/Tweens.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/TopMenuBar.h"

DESCRIBE(HomeDesignerInteriorOnboardingBehaviour, Behaviour, DisableForOnboardingSession, DisableUntilEditModeClosed,
         enableUntilPOCategoryOpened);

namespace {

constexpr std::array kPlaysetObjectCategories{CatalogCategory::Food, CatalogCategory::Books,
                                              CatalogCategory::BathroomStuff, CatalogCategory::KitchenUtensils,
                                              CatalogCategory::DecorationsAndToys};
constexpr float kBounceStagger = 0.2f;  ///< Seconds between the starts of two buttons' bounces.

// Searches the scenes when no instance is set, so that the subscription doesn't depend on which
// object wakes first.
Ref<HDSceneManager> Manager() {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  return manager ? manager : Scenes::Find<HDSceneManager>();
}

}  // namespace

void HomeDesignerInteriorOnboardingBehaviour::OnFirstFrame() {
  const Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  // Introductions that are switched off introduce nothing.
  if (!scene || !scene->IsHomeDesignerScene() || !Onboarding::Enabled()) return;
  if (Onboarding::ShouldIntroduceHomeDesignerInterior()) {
    // Nothing here switches these on again, unlike the next list, which comes back when edit mode
    // closes.
    for (const Ref<Node>& object : DisableForOnboardingSession) {
      if (object) object->SetActive(false);
    }
    for (const Ref<Node>& object : DisableUntilEditModeClosed) {
      if (object) object->SetActive(false);
    }
    if (const Ref<HDSceneManager> manager = Manager()) {
      manager->OnEditModeChanged.Add(this, &HomeDesignerInteriorOnboardingBehaviour::EditModeChanged);
      subscribed_ = true;
    }
  } else if (Onboarding::ShouldIntroduceHomeDesignerPlaysetObjects()) {
    // The room has been furnished before: now the things to play with are pointed out.
    IntroducePlaysetObjects();
  }
}

void HomeDesignerInteriorOnboardingBehaviour::OnDestroyed() {
  // The flag is true only while the handler is attached, so there is nothing to undo after the
  // first closing.
  if (!subscribed_) return;
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Remove(this, &HomeDesignerInteriorOnboardingBehaviour::EditModeChanged);
}

void HomeDesignerInteriorOnboardingBehaviour::EditModeChanged(bool active) {
  // Entering edit mode is ignored. The first closing brings the hidden objects back and detaches
  // the handler, so this runs through once.
  if (active) return;
  for (const Ref<Node>& object : DisableUntilEditModeClosed) {
    if (object) object->SetActive(true);
  }
  if (const Ref<HDSceneManager> manager = Manager())
    manager->OnEditModeChanged.Remove(this, &HomeDesignerInteriorOnboardingBehaviour::EditModeChanged);
  subscribed_ = false;
  Onboarding::SetHomeDesignerAsIntroduced();
}

void HomeDesignerInteriorOnboardingBehaviour::IntroducePlaysetObjects() {
  if (const Ref<EditModeButton> edit = Scenes::Find<EditModeButton>(Search::IncludeInactive);
      edit && edit->NewPONotification) {
    Tweens::PunchScale(edit->NewPONotification, Vec3(0.05f), 2.5f, 3, 0.4f).SetDelay(1).SetLoops(-1);
    // Added to the list so that the tap that hides the other hints hides the badge too. The test
    // keeps it from standing there twice.
    if (!enableUntilPOCategoryOpened.Contains(edit->NewPONotification))
      enableUntilPOCategoryOpened.Add(edit->NewPONotification);
  }
  for (const Ref<Node>& object : enableUntilPOCategoryOpened) {
    if (object) object->SetActive(true);
  }
  // Inactive objects are searched as well, so the buttons are found while the catalog is closed.
  const Ref<CatalogView> catalog = Scenes::Find<CatalogView>(Search::IncludeInactive);
  if (!catalog) return;
  int bounced = 0;
  for (const Ref<CategoryButton>& button : catalog->GetComponentsInChildren<CategoryButton>(Search::IncludeInactive)) {
    const CatalogCategory category = button->GetCategory();
    if (std::ranges::find(kPlaysetObjectCategories, category) == kPlaysetObjectCategories.end()) continue;
    // Tweens and resting places are kept by category, so a second button of the same category gets
    // no bounce.
    if (_poCategoryTweens.Contains(category)) continue;
    // Stored before the bounce starts, while the button still stands in its proper place.
    restingPlaces_.Set(category, {button->node(), button->node()->LocalPosition()});
    // Only buttons that get a bounce are counted, so the starts fall at 0, 0.2, 0.4 seconds
    // without gaps.
    _poCategoryTweens.Set(category, Tweens::PunchPosition(button->node(), {0, 15, 0}, 1, 0, 0.6f)
                                        .SetDelay(kBounceStagger * static_cast<float>(bounced++))
                                        .SetLoops(-1));
    button->OnWasClicked.Add(this, &HomeDesignerInteriorOnboardingBehaviour::HandleCategoryClicked);
  }
}

void HomeDesignerInteriorOnboardingBehaviour::HandleCategoryClicked(CatalogCategory category) {
  Tween* bounce = _poCategoryTweens.Find(category);
  // A category whose bounce has already ended has no entry, so later taps on it do nothing. The
  // other categories go on bouncing until each is tapped.
  if (!bounce) return;
  for (const Ref<Node>& object : enableUntilPOCategoryOpened) {
    if (object) object->SetActive(false);
  }
  Onboarding::SetHomeDesignerPlaysetObjectsAsIntroduced();
  // The pointer leads into the map, so the tween is killed before its entry is removed. The button
  // is then put back on its stored place, wherever the bounce had left it.
  bounce->Kill(true);
  _poCategoryTweens.Remove(category);
  if (const auto* rest = restingPlaces_.Find(category); rest && rest->first)
    rest->first->SetLocalPosition(rest->second);
  restingPlaces_.Remove(category);
}
