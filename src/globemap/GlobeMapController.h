#pragma once

#include <string>

#include "engine/Engine.h"

class District;
class GlobeMapDistrictManager;
class GlobeMapOnboardingController;
class GlobeMapScroller;
class GlobeMapSky;
class HomeButton;
class MapAnimationManager;
class MapMusic;
class MapQuickNavigation;
class SkewableMapObjectManager;

/// Ties the globe map's parts together: it builds the strip of districts, moves and bends it every frame, enters
/// locations and remembers the district that the child was at.
class GlobeMapController : public Behaviour {
 public:
  static constexpr const char* LAST_VISITED_DISTRICT_KEY = "KeloVimoLastVisitedDistrict";
  static constexpr const char* ONBOARDING_DISTRICT = "Zavedaduda City";
  static constexpr const char* ONBOARDING_LOCATION = "LoftApartment";

  /// Takes the title of the scene being entered, and gives the seconds that it needs before the load starts.
  using EnteringLocationCallback = Callback<float(const std::string&)>;
  using DistrictSelectedHandler = Action<int>;

  Ref<MapAnimationManager> AnimationManager;
  Ref<GlobeMapDistrictManager> DistrictManager;
  Ref<::SkewableMapObjectManager> SkewableObjectManager;
  Ref<GlobeMapScroller> Scroller;
  Ref<MapQuickNavigation> QuickNavigation;  ///< May be absent.
  Ref<GlobeMapSky> SkyController;
  Ref<MapMusic> mapMusic;
  Ref<HomeButton> homeButton;

  List<Ref<District>> UnlockedDistricts;  ///< The districts on the map, in the hub's order.
  Ref<GlobeMapOnboardingController> onboardingController;

  Query<float, const std::string&> EnteringLocation;
  Event<int> OnDistrictSelected;

  /// The registered one, or else the first in the scene.
  static Ref<GlobeMapController> GetInstance();
  static bool HasInstance() { return static_cast<bool>(instance); }
  /// Registers the controller and builds the map.
  static void SetInstance(Ref<GlobeMapController> controller);

  void UpdateUnlockedDistricts(bool clean);
  /// The district nearest the centre.
  Ref<District> GetCurrentDistrict() const;
  static void SetLastVisitedDistrict(Ref<District> district);
  static Ref<District> GetLastVisitedDistrict();
  void UpdateLastVisitedDistrict();
  void SelectDistrict(int index) const;
  void ScrollToDistrict(Ref<District> district, bool animated) const;
  bool IsGlobeScrolling() const;
  Ref<MapMusic> GetMapMusic() const { return mapMusic; }
  void SetOnboardingController(Ref<GlobeMapOnboardingController> controller) { onboardingController = controller; }

  /// Leaves the map for a location, once everyone who asked has had the time that they need.
  void EnterScene(const std::string& sceneTitle);
  Routine EnterOnboardingLocation();
  Routine LoadDelayed(std::string sceneTitle, float delay);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

 private:
  void Tick() override;
  void OnMapAnimationFinished();
  void OnScrollStart();
  void OnScrollEnd();

  static inline Ref<GlobeMapController> instance;
};
