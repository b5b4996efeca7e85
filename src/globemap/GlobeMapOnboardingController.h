#pragma once

#include "engine/Engine.h"
#include "presentation/sound/IBeatListener.h"

class District;

/// Tells the globe map's HUD what a new or returning player is shown, and hears of scrolls, district changes and
/// location entries. It lives as long as the globe map scene.
class GlobeMapOnboardingController : public Object, public IBeatListener {
 public:
  bool IsScrolling = false;
  Event<> OnEnterScene, OnDistrictChange;

  Ref<Node> GiftTooltipAnchor() const { return giftTooltipAnchor_; }
  void SetGiftTooltipAnchor(Ref<Node> anchor) { giftTooltipAnchor_ = anchor; }

  /// Whether the map has never been left for a location.
  static bool IsFirstTimeOnMap();

  void NotifyStartScrolling() { IsScrolling = true; }
  void NotifyFinishScrollToDistrict(Ref<District> /*district*/) { IsScrolling = false; }
  void NotifyDistrictChange() { OnDistrictChange.Raise(); }
  void NotifyEnterScene() { OnEnterScene.Raise(); }

  void Beat(int /*beatCount*/) override {}

 private:
  Ref<Node> giftTooltipAnchor_;
};
