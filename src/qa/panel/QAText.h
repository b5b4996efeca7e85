#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// The text of a generated line of the QA panel.
class QAText : public Behaviour {
 public:
  Ref<engine::UiText> Text;
};
