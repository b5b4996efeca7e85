#pragma once

#include "behaviours/ColorHSV.h"
#include "puzzles/Pet.h"

class Liquid;

/// A pet that takes on the colours of what it eats or drinks, and turns into a rainbow after anything rainbow.
class ChameleonPet : public Pet {
 public:
  class SerializableChameleonPet;

  static constexpr float kShiftDelay = 1;       ///< Seconds after eating before the colours change.
  static constexpr float kRainbowSpin = 0.15f;  ///< Of the hue wheel, a second.

  Color targetPrimaryColor = Color(87 / 255.f, 217 / 255.f, 158 / 255.f, 1);
  Color targetSecondaryColor = Color(1, 217 / 255.f, 80 / 255.f, 1);
  bool isRainbow = false;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// Shown on its skin and hair.
  void SetChameleonColors(Color primary, Color secondary);
  void HandleMouthEat(Ref<ComponentContainer> eaten);
  void HandleMouthDrink(const Liquid& liquid);
  Color CurrentPrimaryColor() const { return currentPrimaryColor; }
  Color CurrentSecondaryColor() const { return currentSecondaryColor; }
  bool IsShifting() const { return shiftColorRoutine.IsRunning(); }

  static ColorHSV UpdateRainbowColor(ColorHSV color);
  static float BezierBlend(float p) { return p * p * (3 - 2 * p); }
  static float QuadEaseOut(float p) { return 1 - (1 - p) * (1 - p); }

 private:
  Routine ShiftColor(Color primary, Color secondary);
  void StartShift(Color primary, Color secondary);

  Color currentPrimaryColor, currentSecondaryColor;
  Routine shiftColorRoutine;
};

class ChameleonPet::SerializableChameleonPet : public Pet::SerializablePet {
 public:
  Color primaryColor, secondaryColor;
  bool isRainbow = false;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
