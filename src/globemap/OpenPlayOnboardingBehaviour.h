#pragma once

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"

namespace engine {
class ParticleSystem;
class UiRect;
}  // namespace engine
class Character;
class DiscSpot;
class Item;

/// The short show of a new player's first location: two characters and two controllers pop up one after another,
/// the television comes on and the home button slides in last. Touch is blocked until the television is on.
class OpenPlayOnboardingBehaviour : public Behaviour {
 public:
  Ref<UiRect> _homeButton;
  Ref<Node> _sidewalkButton;
  Ref<DiscSpot> _tvSet;
  IDcomponent _characterAID, _characterBID;    ///< Kept on the sidewalk.
  IDcomponent _controllerAID, _controllerBID;  ///< Kept in this location.
  Ref<ParticleSystem> _characterSpawnParticles, _controllerSpawnParticles;

  bool IsRunning() const { return _isRunning; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDeactivate() override;
  void OnAppFocus(bool focused) override;

 private:
  Routine Run();
  bool FindObjects();
  void SetAllActive(bool active);
  void ShowCharacter(Ref<Character> character);
  void ShowController(Ref<Item> controller);
  void SpawnParticles(Ref<ParticleSystem> particles, Vec2 at);
  static void PutInLeftHand(Ref<Item> item, Ref<Character> character);
  void BringInHomeButton();
  void Abort();

  Ref<Character> _characterA, _characterB;
  Ref<Item> _controllerA, _controllerB;
  Routine _routine;
  bool _shouldPlay = false, _shouldBlockInput = false, _isRunning = false;
};
