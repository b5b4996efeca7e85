#pragma once

#include "engine/Engine.h"
#include "globemap/GlobeMapFTUEBannerPersist.h"
#include "presentation/sound/IBeatListener.h"

class District;

/// Answers what the globe map's HUD shows a new or returning player, and tells it when the gift tooltip, a location
/// entry or a change of district is due. It lives as long as the globe map scene, and listens to the map's music.
class GlobeMapOnboardingController : public Object, public IBeatListener {
 public:
  static constexpr const char* NAME_OF_POST_OFFICE_BUILDING = "map_City_PostOffice_building";
  static constexpr int kMaxBannerShowCount = 3;
  static constexpr int kBeatsBetweenGiftChecks = 4;

  /// Points at the post office while gifts wait.
  class GiftTooltipController : public Object {
   public:
    Event<> OnShouldAppear;

    Ref<Node> Anchor() const { return postOfficeTooltipAnchor; }
    void SetAnchor(Ref<Node> anchor) { postOfficeTooltipAnchor = anchor; }
    void CheckGiftTooltipShouldAppear(const District& district) const;

   private:
    Ref<Node> postOfficeTooltipAnchor;
  };

  GlobeMapOnboardingController();

  GlobeMapFTUEBannerPersist ccShortcutBanner{kMaxBannerShowCount, "cc_shortcut_banner_shown_count",
                                             "cc_shortcut_banner_dont_show_again"};
  GiftTooltipController GiftTooltip;
  bool IsScrolling = false;
  /// The district now in the centre of the map; when unset, the globe map controller's.
  Callback<Ref<District>()> CurrentDistrict;

  Event<> OnGiftTooltipShouldAppear, OnEnterScene, OnDistrictChange;

  Ref<Node> GiftTooltipAnchor() const { return GiftTooltip.Anchor(); }
  void SetGiftTooltipAnchor(Ref<Node> anchor) { GiftTooltip.SetAnchor(anchor); }

  static bool IsFirstTimeOnMap();
  bool ShouldShowHomeButton() const { return !IsFirstTimeInFTUE(); }
  bool ShouldShowCCShortcutButton() const { return !IsFirstTimeInFTUE(); }
  bool ShouldShowCCShortcutBanner() const;
  bool ShouldShowGiftTooltip() const;

  void NotifyStartScrolling() { IsScrolling = true; }
  void NotifyFinishScrollToDistrict(Ref<District> /*district*/) { IsScrolling = false; }
  void NotifyDistrictChange() { OnDistrictChange.Raise(); }
  void NotifyEnterScene() { OnEnterScene.Raise(); }
  void NotifyClickCCShortcutButtonOrBanner() const { ccShortcutBanner.RegisterTap(); }
  void NotifyShowedCCShortcutBanner() const { ccShortcutBanner.IncrementShownCount(); }
  void NotifyInitUI() const;

  void Beat(int beatCount) override;

 private:
  static bool IsFirstTimeInFTUE();
  void GiftTooltipShouldAppear();
};
