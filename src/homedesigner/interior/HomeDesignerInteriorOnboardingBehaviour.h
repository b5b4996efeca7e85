#pragma once

#include "engine/animation/Tween.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"

/// A child's first visit to a house's room: parts of the room stay hidden until edit mode has been opened and closed
/// once. On a later visit the catalog's categories of things to play with bounce until one is opened.
class HomeDesignerInteriorOnboardingBehaviour : public Behaviour {
 public:
  List<Ref<Node>> DisableForOnboardingSession;  ///< Hidden for the whole first visit.
  List<Ref<Node>> DisableUntilEditModeClosed;
  List<Ref<Node>> enableUntilPOCategoryOpened;  ///< Shown while the categories of things bounce.

  void IntroducePlaysetObjects();
  void EditModeChanged(bool active);
  bool IsBouncing(CatalogCategory category) const { return _poCategoryTweens.Contains(category); }

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void HandleCategoryClicked(CatalogCategory category);

  Table<CatalogCategory, Tween> _poCategoryTweens;
  /// Where each bouncing button rests. An endless bounce cannot be completed, so a stopped one is put back here.
  Table<CatalogCategory, std::pair<Ref<Node>, Vec3>> restingPlaces_;
  bool subscribed_ = false;
};
