#pragma once

#include <string>

#include "engine/Engine.h"
#include "online/gifts/GiftDate.h"

/// A gift that the player owns.
struct GiftSaveState {
  enum class GiftState { Unopened = 1, Opened = 2 };

  std::string GiftID;
  GiftState State = GiftState::Unopened;
  GiftDate Date;
  bool IsReset = true;                ///< Its item is nowhere in the world, and must be placed again.
  List<int> ActiveSubContentIndices;  ///< The sub-gifts that are in the world.
  int ResetPositionIndex = 0;         ///< Its place on its shelf. Not saved.

  void Save(BinaryWriter& writer) const;
  static GiftSaveState Load(BinaryReader& reader);
};

/// The contents of the gift file.
struct GiftsSaveData {
  Table<std::string, Shared<GiftSaveState>> Gifts;

  std::string Save() const;
  /// Throws for a damaged file. An empty one has no gifts.
  static GiftsSaveData Load(std::string_view bytes);
};
