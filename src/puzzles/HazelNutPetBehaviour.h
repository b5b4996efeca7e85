#pragma once

#include "engine/Engine.h"

class FaceAnimator;
class Pet;

/// Makes a pet lie flat and look happy while it slides over ice.
class HazelNutPetBehaviour : public Behaviour {
 public:
  static constexpr float kSinkSpeed = 5;  ///< Of the way down, a second.
  static constexpr float kHappyTime = 3;  ///< Seconds.

  Ref<Node> bodyMesh;
  Ref<Pet> owner;
  Ref<FaceAnimator> faceAnimator;

  float MoveTimer() const { return moveTimer; }

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  bool isInSceneWithIce = false;
  float moveTimer = 0;
};
