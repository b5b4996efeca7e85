#pragma once

#include <array>

#include "objects/ComponentContainer.h"

class EffectObject;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A cave behind a stone button and three mushrooms: the button brings the mushrooms up, and all three tapped within
/// five seconds open the cave door. Tapping the open cave shuts it.
class CavePuzzle : public ComponentContainer {
 public:
  static constexpr float MUSHROOM_COUNTDOWN_TIME = 5;  ///< Seconds.
  static constexpr Vec3 kParticleLift = {0, 1, 0};

  Ref<TouchInputParser> touchParser;  ///< The puzzle's own; found at activation.
  Ref<EffectObject> stoneButton;
  Ref<EffectObject> mushroomButton1, mushroomButton2, mushroomButton3;  ///< Each moves up and down, and is tapped.
  Ref<Node> mushroomActiveParticle, mushroomPopParticle;                ///< Templates.
  Ref<ParticleSystem> caveDoorParticles;
  Ref<EffectObject> caveDoor;  ///< Open once its mover has moved.

  std::array<bool, 3> mushroomButtonsToggled{};
  bool mushroomsActivated = false;
  float countDownTimer = 0;  ///< Seconds left of the window; none when not above 0.

  void OnActivate() override;
  void OnDeactivate() override;

  void ToggleMushroomsUp(bool silently, bool remotely);
  void TappedMushroom1();
  void TappedMushroom2();
  void TappedMushroom3();
  void TappedMushroom(int index);
  void OpenCaveDoor();
  void CloseCaveDoor(const VTouch& touch, bool inside);
  void SpawnParticles(Ref<Node> particleTemplate, Ref<Node> target);

 private:
  void Tick() override;
  std::array<Ref<EffectObject>, 3> Mushrooms() const { return {mushroomButton1, mushroomButton2, mushroomButton3}; }
  void EnableMushroomTaps();
  Routine DelayedDisableMushrooms();
};
