#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlaySoundLoop.h"

class Item;
namespace engine {
class ParticleSystem;
}

/// The hot zone of a stove or grill: food that is dragged into it cooks, and liquids boil.
class CookingArea : public ComponentContainer {
 public:
  /// The active ones, in order of activation.
  static inline List<Ref<CookingArea>> AllCookingAreas;
  /// The hot area that `TryStopCookItem` last found an item in.
  static inline Ref<CookingArea> FoundTouchedArea;
  /// The food on any area, each with its smoke.
  static inline Table<Ref<Item>, Ref<ParticleSystem>> allCooking;
  static inline List<Ref<Item>> allBoiling;

  Ref<CollisionArea> FoodDetectionArea;
  Ref<ParticleSystem> CookParticles;  ///< A template.
  PlaySoundLoop CookSound, BoilSound;

  bool TurnedOn = false;  ///< Change it with `TurnOn`.

  void OnCreate() override;
  void OnActivate() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;

  void TurnOn(bool on);

  /// Starts or stops the cooking of an item that has moved.
  static void OnItemMoved(Ref<Item> item);
  /// Whether it was cooking or boiling, and is now off the heat.
  static bool TryStopCookItem(Ref<Item> item);
  static void StartCookItem(Ref<CookingArea> usedArea, Ref<Item> item);

 private:
  static Ref<CookingArea> HotAreaAt(Vec3 point);
  static void RemoveSmoke(Ref<Item> item);
};
