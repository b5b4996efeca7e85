#pragma once

#include "objects/ComponentContainer.h"
#include "objects/Tag.h"
#include "presentation/sound/PlayRandomClip.h"

class Container;
class Item;

/// Pieces of a story collected in a container: once pieces with every listed tag lie in it, the spawner pours out
/// its secret things one by one, each a step to the right of the last.
class StorytellingMetaSecret : public ComponentContainer {
 public:
  Ref<Container> container;
  Ref<Item> spawner;  ///< Its spawner part holds the secret things, and counts what is left of them.
  List<Tag> puzzlePieces;
  PlayRandomClip spawnSound;  ///< One for each thing; its length paces them.

  void TryUnlock(Ref<ComponentContainer> added);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine SpawnSecret();
};
