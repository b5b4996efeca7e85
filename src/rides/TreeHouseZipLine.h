#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

class AmusementParkRollercoasterCar;
class EffectObject;

/// A seat that runs along a sagging cable to its other end whenever one of its buttons is switched.
class TreeHouseZipLine : public ComponentContainer {
 public:
  enum class SideEnum { Left, Right };

  List<Ref<EffectObject>> buttons;
  AnimationCurve zipLineCurve{{0, 0}, {1, 0}};  ///< The cable's height over the left end, from 0 (left) to 1 (right).
  Ref<Node> leftPos, rightPos;
  Ref<Node> seat;
  SideEnum currentSide = SideEnum::Left;  ///< Where it is, or is going.
  float speedMult = 1;                    ///< Progress a second.
  float heightOffset = 0;                 ///< Below the cable.
  AudioParameters zipLineSfx;

  float direction = 0;     ///< 1 to the right, -1 to the left.
  float currentSpeed = 0;  ///< Progress a second.
  bool isPlaying = false;
  Ref<AmusementParkRollercoasterCar> rollercoasterCar;
  float moveDelta = 0;  ///< 0 at the left end, 1 at the right.
  Vec3 cashedPos;

  void StartZipLine(bool silently, bool remotely);

  void OnEditorValidate() override {}
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
};
