/*
 * Fits a pair of motorbikes into the loop vehicle's lap: the overrides tell the base class which
 * bike to move, how fast and after what wait, and OnLapEnd swaps the pair.
 */
#pragma once

#include "startscreen/parade/StartScreenLoopVehicle.h"

/// A blue and a red motorbike take turns, each rider in the helmet of the bike's colour.
class StartScreenMotorBikes : public StartScreenLoopVehicle {
 public:
  static constexpr const char* kBlueBikePath = "Assets/PlayObjects/Stable/Arena/MotorBike0.prefab";
  static constexpr const char* kRedBikePath = "Assets/PlayObjects/Stable/Arena/MotorBike1.prefab";
  static constexpr const char* kBlueHelmetPath =
      "Assets/PlayObjects/CharacterAccessories/Stable/MotorBikeHelmet0.prefab";
  static constexpr const char* kRedHelmetPath =
      "Assets/PlayObjects/CharacterAccessories/Stable/MotorBikeHelmet1.prefab";
  static constexpr float BIKE_SPEED = 5;            ///< Units a second.
  static constexpr float TIME_UNTIL_NEXT_BIKE = 2;  ///< Seconds.

  Ref<Item> redBike, redHelmet, blueBike, blueHelmet;
  // The bike on its lap and the helmet that goes with it, each one of the four items above; the
  // bike is null until set-up succeeds.
  Ref<Item> currentBike, currentHelmet;
  Ref<Node> blueBikeShadow, redBikeShadow;

 protected:
  void SetUpVehicle() override;
  // Helmets are left out, as a lap can go without them.
  bool IsSetUp() const override { return currentBike && blueBikeShadow && redBikeShadow; }
  void FollowShadows() override;
  Ref<Item> Moving() const override { return currentBike; }
  void OnLapEnd() override;
  float WaitTime() const override { return TIME_UNTIL_NEXT_BIKE; }
  float Speed() const override { return BIKE_SPEED; }

 private:
  Ref<Item> SetUpBike(const std::string& path);
  void GetRider();
  void RemoveRider();
};
