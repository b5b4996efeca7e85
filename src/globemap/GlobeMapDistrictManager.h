#pragma once

#include <array>

#include "engine/Engine.h"
#include "frame/LoadingManager.h"
#include "globemap/MapAnimationManager.h"
#include "presentation/sound/IBeatListener.h"

class District;
class GlobeDistrict;
class GlobeMapController;
class GlobeMapOnboardingController;
class GlobeMapScroller;
class GlobeMapUI;

/// Which way a scroll to a district goes round the globe.
enum class LoopSelection { Current = 0, Closest = 1, Left = 2, Right = 3 };

/// Makes the districts into an endless strip: three of them stand on it, the centre one and a neighbour on each
/// side, and the others wait away from it until scrolling brings them round.
class GlobeMapDistrictManager : public Behaviour, public IBeatListener {
 public:
  static constexpr float DISTRICT_WIDTH = 41.2f;
  static constexpr float LOOP_THRESHOLD = DISTRICT_WIDTH / 2;
  static constexpr float INACTIVE_DISTRICT_OFFSET = 824;
  static constexpr int MAX_LOOP_STEPS = 10;
  static constexpr float SCROLL_DURATION = 1.35f;
  /// The start screen's map flies in over this many districts.
  static constexpr int FLY_IN_DISTRICTS = 5;
  static constexpr const char* UNLOCKED_DISTRICT_KEY = "unlocked_district_";
  static constexpr const char* UNLOCKED_LOCATION_KEY = "unlocked_location_";
  static constexpr const char* EDITABLE_TAG = "hd_editable";
  static constexpr const char* POST_OFFICE_BUILDING = "map_City_PostOffice_building";

  struct DistrictInfoContainer {
    Ref<GlobeDistrict> District;
    int Index = 0;
    float Offset = 0;
  };

  Ref<GlobeMapScroller> scroller;
  Ref<GlobeMapUI> UI;

  void Init(Ref<GlobeMapController> controller);
  void SetOnboardingController(Ref<GlobeMapOnboardingController> controller) {
    globeMapOnboardingController = controller;
  }

  void ReloadMap(bool clean);
  void CleanMap();
  Ref<GlobeDistrict> CreateDistrict(Ref<District> district, bool shouldAnimateBuildings);
  /// Once a frame: loops districts round and reports a new centre district.
  void UpdateDistricts();
  void LoopIfNeeded();
  bool TryLoop();
  void Loop(int dirModifier);

  int GetClosestLoopedDistrictIndex() const;
  float GetInterpolatedLoopedDistrictIndex() const;
  static int LoopCount(float loopedIndex, int count);
  static int UnloopedIndex(int loopedIndex, int count);
  static float UnloopedIndex(float loopedIndex, int count);
  /// The district in the centre.
  int GetClosestDistrictIndex() const;

  void ScrollToLocalPosition(float scrollPosition, bool animated);
  void StopScrolling();
  void ScrollToInterpolatedDistrictIndex(float index, LoopSelection mode, bool animated);
  void ScrollToDistrict(Ref<District> district, bool animated);
  void ScrollToLastVisitedDistrict();
  void OnDistrictInserted(const MapAnimationManager::DistrictInsertionContainer& insertion);

  const List<DistrictInfoContainer>& GetDistricts() const { return districts; }
  const std::array<DistrictInfoContainer, 3>& GetShownDistricts() const { return shownDistricts; }
  Ref<GlobeMapController> GetMapController() const { return mapController; }
  Ref<GlobeDistrict> GetSelectedDistrict() const { return selectedGlobeDistrict; }
  float GetOffsetOfGlobeDistrict(Ref<GlobeDistrict> district) const;
  /// The x of the shown district nearest the centre.
  float GetClosestDistrictOffset() const;
  Ref<Node> GetTransformOfClosestDistrict(int offsetToCenterModifier) const;

  void Beat(int beatCount) override;
  void OnDistrictSelected(int index);
  void RequestEditMode();
  void RequestNormalMode();

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void OnSceneLoaded(Shared<LoadingManager::LoadArgs> args);
  List<MapAnimationManager::DistrictInsertionContainer> CreateDistricts(bool onboarding);
  void BlendNeighbours() const;
  void PlaceShownDistricts();
  void SortDistricts() const;
  Ref<MapAnimationManager> Animations() const;
  int ClosestShownPlace() const;
  Ref<Node> ScrollTransform() const;

  Ref<GlobeMapController> mapController;
  Ref<LoadingManager> loadingManager;
  List<DistrictInfoContainer> districts;
  std::array<DistrictInfoContainer, 3> shownDistricts;
  Ref<GlobeDistrict> selectedGlobeDistrict;
  Ref<GlobeMapOnboardingController> globeMapOnboardingController;
  int cachedClosestDistrictIndex = 0;
};
