#pragma once

#include <string>

#include "engine/Engine.h"

class GlobeDistrict;
class Squash;
class TouchInputParser;
struct VTouch;

/// Enters the building's location when the child taps it: the building gives under the finger and clicks, and a
/// finger that slides off lets it go and opens nothing.
class MapLocationButton : public Behaviour {
 public:
  std::string SceneTitle;
  Ref<Node> ZoomTransform;  ///< Where the camera zooms to as the location is entered.
  Ref<TouchInputParser> touchParser;
  Vec2 squashAmount{0.03f, -0.04f};  ///< Of a squash that the button adds itself.

  void Init(Ref<GlobeDistrict> globeDistrict) { district = globeDistrict; }
  Ref<GlobeDistrict> GetDistrict() const { return district; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);

  void PlayReleaseSoundOnce();
  Ref<Node> ZoomTarget() const { return ZoomTransform ? ZoomTransform : transform(); }

  Ref<Squash> squash;
  Vec3 pickTouchPos;
  bool handlingValidTap = false;
  bool hasPlayedReleaseSound = false;
  Ref<GlobeDistrict> district;
};
