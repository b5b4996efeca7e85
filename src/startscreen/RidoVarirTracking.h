#pragma once

#include <string>

#include "engine/Engine.h"

/// The analytics of the start screen: when it is entered, from where, and how long the child stays.
namespace RidoVarirTracking {

void Entry(const std::string& sceneName);
/// Nothing before the first entry of the app's run.
void Exit();

}  // namespace RidoVarirTracking

/// Tells the analytics that the start screen opened and closed.
class RidoVarirTrackingManager : public Behaviour {
 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;
};
