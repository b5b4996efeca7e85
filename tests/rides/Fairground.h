#pragma once

#include "placement/TouchInputParser.h"
#include "rides/AmusementRideCar.h"
#include "tappables/EffectObject.h"
#include "tests/characters/Bodies.h"

/// Rides built in code, with riders of the shared test build, switches to start them and sounds that are only named.
class Fairground : public Bodies {
 protected:
  /// A ride's button: a switch with a touch parser of its own, off.
  static Ref<EffectObject> MakeSwitch(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    node->AddComponent<TouchInputParser>();
    const Ref<EffectObject> button =
        node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
    node->SetActive(true);
    Frame::Step();
    return button;
  }

  /// A car on a node of its own whose seat is a chair under its origin, where `MakeCharacter` puts a rider.
  static Ref<AmusementRideCar> MakeCar(AmusementRideCar::VelocityTypeEnum type, Ref<Node> parent = {}) {
    const Ref<VudizSurface> seat = MakeSurface("Seat", SurfaceCollider::SurfaceType::Chair, {-1, -0.5f, 1});
    const Ref<Node> node = Asleep("Car", parent);
    seat->transform()->SetParent(node);
    const Ref<AmusementRideCar> car = node->AddComponent<AmusementRideCar>([&](AmusementRideCar& made) {
      made.handRaiseSpeed = 5;
      made.excitedSpeed = 3;
      made.velocityType = type;
      made.characterSurface = {seat};
    });
    node->SetActive(true);
    Frame::Step();
    return car;
  }

  /// Let go over the seat below it.
  static void Seat(Ref<Character> rider) {
    rider->HoldStart = true;
    rider->OnRelease(VTouch{}, true);
    Frame::StepSeconds(1);
  }

  static bool HandsUp(Ref<Character> rider) { return rider->LeftArmAnimator->GetFollowLimb()->GetHandsUp(); }

  static Ref<CollisionArea> AreaOn(Ref<Node> node, Vec2 bottomLeft, Vec2 size) {
    return node->AddComponent<CollisionArea>([&](CollisionArea& area) { area.BoxTestRect = {bottomLeft, size}; });
  }

  /// Seconds of play, a frame at a time.
  static void Run(float seconds) { Frame::StepSeconds(seconds); }
  /// Switches the ride off for a frame and on again, as leaving its screen and coming back does.
  static void SwitchOffAndOn(Ref<Node> ride) {
    ride->SetActive(false);
    Frame::Step();
    ride->SetActive(true);
    Frame::Step();
  }
};
