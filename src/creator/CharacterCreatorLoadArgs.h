#pragma once

#include "frame/LoadingManager.h"

/// Tells the character creator where it was entered from.
struct CharacterCreatorLoadArgs : LoadingManager::LoadArgs {
  enum class EntryButton { NotSet, VavavevTV, Sidewalk, GlobeMap };

  std::string PreviousLocation;
  bool ReturnToVavavevCentral = false;  ///< Leaving goes to the creator's own location, not the previous one.
  EntryButton EntryPointButton = EntryButton::NotSet;

  /// Saves the location and leaves it for the character creator, which is told where it was entered from.
  static void OpenCreator(EntryButton from, bool returnToVavavevCentral);
};
