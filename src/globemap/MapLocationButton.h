#pragma once

#include <string>

#include "engine/Engine.h"

class GlobeDistrict;
class TouchInputParser;
struct VTouch;

/// Enters the building's location when the child taps it. A finger that slides off opens nothing.
class MapLocationButton : public Behaviour {
 public:
  std::string SceneTitle;
  Ref<Node> ZoomTransform;  ///< Where the camera zooms to as the location is entered.
  Ref<TouchInputParser> touchParser;

  void Init(Ref<GlobeDistrict> globeDistrict) { district = globeDistrict; }
  Ref<GlobeDistrict> GetDistrict() const { return district; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);

  Vec3 pickTouchPos;
  bool handlingValidTap = false;
  Ref<GlobeDistrict> district;
};
