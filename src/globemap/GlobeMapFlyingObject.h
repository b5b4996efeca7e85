#pragma once

#include "engine/Engine.h"

/// A bird, a balloon or a plane that crosses district after district with a gentle bob, and follows its district as
/// the strip scrolls.
class GlobeMapFlyingObject : public Behaviour {
 public:
  enum class Direction { None = 0, Left = 1, Right = 2, Random = 3 };

  static constexpr float DISTRICT_HALF_WIDTH = 20.6f;

  Direction direction = Direction::None;
  Direction mirrorOnMoveDirection = Direction::None;
  float speed = 1;
  float bobFrequency = 1;
  float bobStrength = 1;

  static void SetGlobalTimeMod(float mod) { globalTimeMod = mod; }
  int DistrictIndex() const { return districtIndex; }
  float Speed() const { return speed; }
  Vec2 LocalPosition() const { return currentLocalPos; }

 protected:
  void OnActivate() override;

 private:
  void Tick() override;
  void PickRandomDistrict();
  void Place();

  static inline float globalTimeMod = 1;

  int districtIndex = -1;
  Vec2 districtPos;
  Vec2 currentLocalPos;
  float originalLocalPosY = 0;
  float districtMinX = -DISTRICT_HALF_WIDTH, districtMaxX = DISTRICT_HALF_WIDTH;
  float sinRandomStart = 0;
};
