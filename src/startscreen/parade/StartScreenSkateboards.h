/*
 * Declares a loop vehicle whose moving item changes from lap to lap: currentSkateboardIndex picks
 * the board that moves, casts the shadow and takes the rider.
 */
#pragma once

#include "startscreen/parade/StartScreenLoopVehicle.h"

/// The reserved characters skate by, one board after the other.
class StartScreenSkateboards : public StartScreenLoopVehicle {
 public:
  static constexpr float SKATEBOARD_SPEED = 8;               ///< Units a second.
  static constexpr float TIME_UNTIL_NEXT_SKATEBOARD = 1.5f;  ///< Seconds.

  List<Ref<Item>> skateboards;
  Ref<Node> CharacterParent;  ///< Where riders go back to.
  // The current rider's local position from before it got on; the next GetRider overwrites it.
  Vec3 characterStartPosition;
  Ref<Node> skateboardShadow;
  List<std::string> skateboardStrings;
  int currentSkateboardIndex = 0;
  // Riders that are off their board but not yet back on the reserved list.
  List<Ref<Character>> ridersToPutBack;

 protected:
  void SetUpVehicle() override;
  // Moving and FollowShadows index the list, so they need at least one board.
  bool IsSetUp() const override { return !skateboards.Empty() && skateboardShadow; }
  void FollowShadows() override;
  Ref<Item> Moving() const override { return skateboards[currentSkateboardIndex]; }
  void OnLapEnd() override;
  float WaitTime() const override { return TIME_UNTIL_NEXT_SKATEBOARD; }
  float Speed() const override { return SKATEBOARD_SPEED; }
  void LateTick() override;

 private:
  void GetRider();
  void RemoveRider();
  void DeferredPutBackInWaitingList();
};
