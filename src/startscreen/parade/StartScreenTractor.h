#pragma once

#include "startscreen/parade/StartScreenCharacters.h"

class ComponentContainer;
class CropCollector;
class Item;
class TractorStop;

/// A tractor with a harvester drives along the start screen's row of crops: it stops at the ripe ones to harvest
/// them, and empties its load at the stop without crops.
class StartScreenTractor : public Behaviour {
 public:
  static constexpr float TractorSpeed = 3;       ///< Units a second.
  static constexpr float StandStillTime = 1.5f;  ///< Seconds at a stop.

  Ref<Item> tractor, tractorHarvester;
  Ref<CropCollector> cropCollector;
  List<Ref<TractorStop>> TractorStops;  ///< In driving order.
  List<Ref<ComponentContainer>> CropHoles;
  StartScreenCharacters::StartScreenCharacterStrings Driver;
  int stopIndex = 0;
  std::string TractorPath, TractorHarvesterPath;
  float timer = 0;
  float timeUntilNextTractor = 2;  ///< Seconds.
  bool moving = true;
  float startAgainTime = 0;  ///< Game time at which a standing tractor goes on.
  Vec3 startPos;
  List<Ref<Node>> thingsToCLeanUp;
  Ref<Character> driverCharacter;

  /// Gives the driver back to the character pool.
  void ReturnDriver();

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void SetUpDriver(StartScreenCharacters& parade);
  void AtStop();
  void EmptyHarvester();
  Routine SortDelayed();

  double driverPlayedAt_ = 0;  ///< When the driver was last played with, before the parade.
};
