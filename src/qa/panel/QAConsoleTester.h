#pragma once

#include "engine/Engine.h"

/// Writes a message of each kind to the log, to try the console with.
class QAConsoleTester : public Behaviour {
 public:
  int counter = 0;

  void CreateLog();
};
