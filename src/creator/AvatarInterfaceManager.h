#pragma once

#include "engine/Engine.h"

/// The character creator scene's manager.
class AvatarInterfaceManager : public Behaviour {
 public:
  /// False when the creator starts, true once any change reached the mannequin.
  static inline bool HasMadeChangesToCharacters = false;
};
