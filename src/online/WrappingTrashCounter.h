#pragma once

#include "objects/KeloComponent.h"

class Character;

/// The part that marks an item as torn wrapping, so that there is never much of it about.
class WrappingTrashCounter : public KeloComponent {
 public:
  static constexpr int maxSpawnCount = 5;
  /// How many are active.
  static inline int SpawnedCount = 0;

  bool Enabled = false;

  void OnActivate();
  void OnDeactivate();

  /// An even chance, while there is room for more.
  static bool IsSpawnAllowed();
  /// Never for a character on the sidewalk.
  static bool IsSpawnAllowed(Ref<Character> character);
};
