#pragma once

#include "objects/ComponentContainer.h"

class TappableObject;

/// A room that grows brighter with each of its lamps that is switched on, and lies dark with none.
class MinBrightnessController : public ComponentContainer {
 public:
  struct LightSwitch {
    Ref<ComponentContainer> LightObject;  ///< Its first switch counts.
  };

  List<LightSwitch> lightSwitches;
  Ref<ComponentContainer> LitUpObject;  ///< Its drawing takes the brightness as its least.
  float lightLevelForOneLight = 0.6f;   ///< From 0 to 1.
  float maxLightLevel = 0.9f;           ///< With every lamp on.

  /// The least brightness with this many lamps on.
  float BrightnessFor(int lampsOn) const;
  float LightStep() const { return lightStep_; }

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void HandleSwitchToggle(bool silently, bool remotely);
  void Listen(bool listen);
  void Apply();

  List<Ref<TappableObject>> switches_;
  float lightStep_ = 0.1f;
};
