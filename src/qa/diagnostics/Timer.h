#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// Shows the whole seconds since the scene was loaded.
class Timer : public Behaviour {
 public:
  Ref<engine::UiText> text;

  void CountTime();

 protected:
  void OnActivate() override;
};
