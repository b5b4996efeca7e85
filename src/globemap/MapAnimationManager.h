#pragma once

#include "engine/Engine.h"
#include "engine/math/Color.h"

class GlobeDistrict;
class MapLocationSlot;
struct DistrictInfoContainer;

/// Plays the map's build-up animations one step at a time. While a step runs, the map stands still and ignores
/// touch. This plays no animations yet: it finishes every request at once.
class MapAnimationManager : public Behaviour {
 public:
  /// A district that waits to be brought onto the strip at `InsertionIndex`.
  struct DistrictInsertionContainer {
    int InsertionIndex = 0;
    Ref<GlobeDistrict> District;
    int Index = 0;  ///< The district's index among the map's districts.
  };

  Event<> AnimationFinished;

  void OnCreate() override {}
  bool IsRunningAnimationStep() const { return false; }
  bool ShouldControlLight() const { return false; }
  bool ShouldControlSkyColor() const { return false; }
  void GetSkyColor(Color& top, Color& bottom) const { top = bottom = Color::White(); }
  void ScheduleImmediateMapInsertion(int /*districtOffset*/) {}
  void QueueBuildingAnimation(Ref<MapLocationSlot> /*slot*/, Ref<GlobeDistrict> /*parentDistrict*/) {}
  /// Hands every insertion to `onInserted` in order, and then announces the end.
  void InsertDistricts(const List<DistrictInsertionContainer>& insertions,
                       Action<const DistrictInsertionContainer&> onInserted);
};
