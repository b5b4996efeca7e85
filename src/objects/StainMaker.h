/*
 * Declares a container that stains its surface when items land on it, together with the record
 * that saves the stains. The receiver and the sound are held by value and live as long as the
 * maker, while the surface and the spawner are references to other objects.
 */
#pragma once

#include "objects/ComponentContainer.h"
#include "objects/StainReceiver.h"
#include "presentation/sound/PlayRandomClip.h"

class Item;
namespace engine {
class SoundClip;
}

/// Makes a surface stainable.
class StainMaker : public ComponentContainer {
 public:
  /// Bit numbers.
  enum class SpawnForAttachFlag { Pets, Items };

  class SerializableStainMaker;

  Ref<ComponentContainer> StainSurface;
  bool SaveStains = true;
  ::StainReceiver StainReceiver;
  // One bit for each SpawnForAttachFlag. -1 has all bits set and lets both kinds stain; 2 lets
  // items stain but not pets.
  int SpawnFlags = -1;
  bool UseTheseStains = false;  ///< Whatever lands leaves a stain, in one of `Colors`.
  List<Color> Colors;
  Ref<Item> ItemSpawner;  ///< Every second landing spawns from this, in place of staining.
  bool SetPitchBasedOnSize = false;
  PlayRandomClip OnStainSound;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void CreateStain(Ref<Item> item, bool didFall, Ref<SoundClip> clip = {});
  static float GetPitchBasedOnSize(const PlaysetObject& object);
  bool SpawnFlagsContains(SpawnForAttachFlag flag) const { return SpawnFlags >> static_cast<int>(flag) & 1; }

 private:
  bool StainsFor(Ref<Item> item) const;
  void OnShouldCreateStain(Ref<PlaysetObject> landed);
  Color PickColor(const Item& item) const;
  void Splash(const Item& item, Vec2 localPosition) const;

  // Used for alternating with `ItemSpawner`. It starts false, so the first accepted landing
  // stains.
  bool lastTimeWasStain_ = false;
};

class StainMaker::SerializableStainMaker : public ComponentContainer::SerializableBaseCC {
 public:
  // Positions are local to the maker.
  List<Decals::Decal> PlacedStainDecals;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
