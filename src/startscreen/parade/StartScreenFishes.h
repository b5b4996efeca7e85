#pragma once

#include "engine/Engine.h"

class Pet;
class StartScreenCharacters;

/// Fishes swim across the water of the swimming parade, some facing one way and some the other.
class StartScreenFishes : public Behaviour {
 public:
  static constexpr const char* kTemplateFolder = "Assets/PlayObjects/Pets/Vacation/";

  List<std::string> LeftFacingFish, RightFacingFish;  ///< Template names, without folder or extension.
  Ref<Node> StartPosition, EndPosition;
  List<Ref<Pet>> fishes;  ///< The left-facing ones first.
  List<Ref<Pet>> waitingList, visibleFishes;
  float timer = 0;
  float timeUntilNextFish = 3;  ///< Seconds.
  Ref<StartScreenCharacters> startScreenCharacters;

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void AddFish(const std::string& name, bool mirrored);
  void SetUpFish(Ref<Pet> fish);
  void PopulateLineup();
  void ReturnArrivals();
  Routine SetUpWaterDelayed(Ref<Pet> fish);
  Routine SortHack();
};
