#pragma once

#include "engine/Engine.h"

class Item;
class Pet;
class StartScreenCharacters;

/// Horses and ponies trot across the start screen with a saddle and a bridle each, and most of them with a rider
/// borrowed from the character parade. While it is in the scene, the characters only ride.
class StartScreenHorses : public Behaviour {
 public:
  static constexpr const char* kTemplateFolder = "Assets/PlayObjects/Pets/Stable/";
  static constexpr const char* kAccessoryFolder = "Assets/PlayObjects/PetAccessories/Stable/";

  List<Ref<Pet>> horses;
  List<Ref<Item>> bridles, wornBridles, saddles, wornSaddles;
  List<Ref<Node>> shadows;                                       ///< Parallel to `horses`.
  List<std::string> HorseStrings, BridleStrings, SaddleStrings;  ///< Template names, without folder or extension.
  Ref<Node> StartPosition, EndPosition;
  float timer = 0;
  Ref<StartScreenCharacters> startScreenCharacters;
  float timeUntilNextHorse = 3;                                   ///< Seconds.
  float TimeUntilNextHorseMax = 2.5f, TimeUntilNextHorseMin = 3;  ///< Either may be the larger.
  List<Ref<Pet>> visibleHorses, waitingList;
  float InitialHorseDistance = 8;  ///< Units.
  Ref<Node> ShadowTemplate, PonyShadowTemplate;
  Ref<Node> ShadowParent;

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  Routine SetUp();
  void SetUpHorse(const std::string& name);
  Ref<Item> SetUpAccessory(const std::string& name);
  void PopulateLineup();
  void StartHorse(Ref<Pet> horse);
  void GetRider(Ref<Pet> horse);
  void RemoveRider(Ref<Pet> horse);
  void RemoveAccessories(Ref<Pet> horse);
  void UpdateShadows();
  Ref<Pet> ReturnOneArrival();
  void SendNext(Ref<Pet> returned);

  bool setUp_ = false;
};
