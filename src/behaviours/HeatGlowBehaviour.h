#pragma once

#include "engine/Engine.h"
#include "frame/RangeFloat.h"
#include "tappables/TappableObject.h"

class Item;
class SvgMeshInterface;

/// A glow that fades in and pulses while its item is switched on, and fades out when it is switched off.
class HeatGlowBehaviour : public Behaviour {
 public:
  struct GlowObject {
    Ref<SvgMeshInterface> SVGMeshInterface;
    bool ShouldChangeScale = false;
  };

  Ref<Item> tappable;  ///< Its switch drives the glow.
  List<GlowObject> glows;
  float alphaSpeed = 1;  ///< Per second.
  float scaleSpeed = 1;  ///< Radians a second.
  RangeFloat minMaxScale{1, 1};

  float CurrentAlpha() const { return currentAlpha_; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  TappableObject::StateEnum state_ = TappableObject::StateEnum::Off;
  float startAlpha_ = 0, targetAlpha_ = 0, currentAlpha_ = 0, changedAt_ = 0;
};
