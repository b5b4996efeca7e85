#pragma once

#include "globemap/GlobeMapUIBaseButton.h"

/// The globe map's way into the character creator; leaving the creator then goes to its own location.
class CharacterCreatorButton : public GlobeMapUIBaseButton {
 public:
  void Action() override;
};
