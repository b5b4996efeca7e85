/*
 * Declares a loop vehicle that moves one and the same chair, and hands the base class its speed
 * and wait through overrides.
 */
#pragma once

#include "startscreen/parade/StartScreenLoopVehicle.h"

/// Someone rolls by on an office chair.
class StartScreenOfficeChairs : public StartScreenLoopVehicle {
 public:
  static constexpr const char* kChairPath = "Assets/PlayObjects/Office/Workplace/ChairOffice.prefab";
  static constexpr float CHAIR_SPEED = 5;               ///< Units a second.
  static constexpr float TIME_UNTIL_NEXT_CHAIR = 1.5f;  ///< Seconds.

  Ref<Item> chair;
  Ref<Node> CharacterParent;  ///< Where riders go back to.
  // The rider's local position from before it sat down. It holds one rider at a time.
  Vec3 characterStartPosition;
  Ref<Node> chairShadow;

 protected:
  void SetUpVehicle() override;
  // A chair without its shadow doesn't count as set up.
  bool IsSetUp() const override { return chair && chairShadow; }
  void FollowShadows() override;
  Ref<Item> Moving() const override { return chair; }
  void OnLapEnd() override;
  float WaitTime() const override { return TIME_UNTIL_NEXT_CHAIR; }
  float Speed() const override { return CHAIR_SPEED; }

 private:
  void GetRider();
  void RemoveRider();
};
