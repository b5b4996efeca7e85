#pragma once

#include "engine/Engine.h"

/// Times one scene load.
namespace LoadTimer {

void Start();
/// Returns the milliseconds measured, and starts from zero next time.
int64_t Stop();

}  // namespace LoadTimer

/// Logs how long its scene took to load, and destroys its node.
class StopLoadTimer : public Behaviour {
 protected:
  void OnFirstFrame() override;

 private:
  Routine StopAtEndOfFrame();
};
