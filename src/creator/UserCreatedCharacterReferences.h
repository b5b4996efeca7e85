#pragma once

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"

/// The characters that the creator's slots stand for.
class UserCreatedCharacterReferences : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/UserCreatedCharacterReferences";

  List<IDcomponent> References;  ///< In slot order.

  static Ref<UserCreatedCharacterReferences> GetSharedInstance();
};
