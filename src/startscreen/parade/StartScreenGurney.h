#pragma once

#include "startscreen/parade/StartScreenLoopVehicle.h"

class ComponentContainer;

/// A hospital gurney with a sick patient goes by, pushed by a walking doctor.
class StartScreenGurney : public StartScreenLoopVehicle {
 public:
  static constexpr const char* kGurneyPath = "Assets/PlayObjects/Hospital/Basement/Gurney.prefab";
  static constexpr float GURNEY_SPEED = 5;            ///< Units a second.
  static constexpr float TIME_UNTIL_NEXT_GURNEY = 2;  ///< Seconds.

  float DoctorWalkSpeed = 10;  ///< Before the walk's modifier of a half.
  Ref<ComponentContainer> DoctorParent;
  Ref<Item> gurney;
  Ref<Character> doctor;
  Ref<Node> gurneyShadow;
  bool doctorStarted = false;

 protected:
  void SetUpVehicle() override;
  bool IsSetUp() const override { return gurney && gurneyShadow; }
  void FollowShadows() override;
  Ref<Item> Moving() const override { return gurney; }
  void OnMoving() override { StartDoctor(); }
  void OnLapEnd() override;
  float WaitTime() const override { return TIME_UNTIL_NEXT_GURNEY; }
  float Speed() const override { return GURNEY_SPEED; }
  float LapEndX() const override;

 private:
  void GetRider();
  void RemoveRider();
  void GetDoctor();
  void RemoveDoctor();
  void StartDoctor();
};
