#pragma once

#include "engine/Engine.h"

class Pet;

/// The pets placed in the start scene walk across it, one after the other, each on a pivot of its own.
class StartScreenPets : public Behaviour {
 public:
  List<Ref<Pet>> Pets;
  List<Ref<Node>> petPivots;  ///< Parallel to `Pets`: what walks.
  List<Ref<Node>> Shadows;    ///< Parallel to `Pets`.
  List<Ref<Pet>> waitingList;
  Ref<Node> StartPosition, EndPosition;
  float timer = 0;
  float timeUntilNextPet = 3;  ///< Seconds.
  List<Ref<Pet>> visiblePets, petsToPutBack;
  bool playButtonPressed = false;
  Ref<Node> shadowParent;
  bool petsStartTapped = false;
  Ref<Node> ShadowTemplate;
  float DistanceBetweenPets = 3.8f;                           ///< Units.
  float TimeUntilNextPetMin = 2.5f, TimeUntilNextPetMax = 3;  ///< Seconds.
  bool Started = false;
  Vec3 startOffset{-3, -5, 0};
  Vec2 walkSpeedRange{3.3f, 3.7f};  ///< Units a second, before the walk's modifier.

  /// Stops sending pets; the scene's play button can call it.
  void PlayButtonPressed() { playButtonPressed = true; }
  bool IsPlayButtonPressed() const { return playButtonPressed; }
  void SetShadowActive(Ref<Pet> pet, bool active);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;

 private:
  void SetupPets();
  void PopulateLineup();
  Ref<Pet> GetPetFromWaitingList();
  void StartPet(Ref<Pet> pet);
  Routine StartPetAfterDelay(float delay, Ref<Pet> pet);
  void UpdateShadows();
  void PutBackInWaitingList(Ref<Pet> pet);
  void DeferredPutBackInWaitingList();
  Routine SortHack(Ref<Pet> pet);
  Ref<Node> PivotOf(Ref<Pet> pet) const;
};
