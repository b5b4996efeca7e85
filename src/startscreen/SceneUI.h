#pragma once

#include "engine/Engine.h"

/// A location's button bar: back, record and seasonal buttons.
class SceneUI : public Behaviour {
 public:
  Ref<Node> startButton;  ///< The record button.

  /// For good: filming play is not available.
  void RemoveRecordButton();
};
