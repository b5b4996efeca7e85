#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// Counts the active things of the scenes, every second.
class ItemCounter : public Behaviour {
 public:
  Ref<engine::UiText> text;

  void Count();

 protected:
  void OnActivate() override;
};
