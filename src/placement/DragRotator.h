#pragma once

#include "placement/VTouch.h"

class TouchInputParser;

/// Spins its node when a finger drags around it. Speeds are degrees a second, anticlockwise.
class DragRotator : public Behaviour {
 public:
  struct Obj {
    Ref<Node> target;
    float speedMultiplier = 1;
  };

  Ref<TouchInputParser> input;
  float maxSpeed = 720;
  float maxRestingSpeed = 0;   ///< It starts at this speed, and never slows below it by itself.
  float speedDamping = 0.95f;  ///< The share of the speed above that which is lost in a second.
  List<Obj> alsoRotateThose;

  float GetCurrentSpeed() const { return angleSpeed_; }
  float GetCurrentAbsoluteSpeed() const { return std::abs(angleSpeed_); }
  void SetAngularVelocity(float speed) { angleSpeed_ = speed; }
  void AddAngularVelocity(float speed) { angleSpeed_ += speed; }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void HandlePick(const VTouch& touch, bool inside);
  void HandleMove(const VTouch& touch, bool inside);
  Vec2 OffsetOf(const VTouch& touch) const;

  Vec2 lastDragPos_;
  float angleSpeed_ = 0;
};
