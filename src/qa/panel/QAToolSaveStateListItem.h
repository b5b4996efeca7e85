#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

/// A row of the save server's list that opens the detail view of its save.
class QAToolSaveStateListItem : public Behaviour {
 public:
  std::string Id;
  Data json;
  Ref<engine::UiText> Title;
  Ref<engine::UiButton> Button;
};
