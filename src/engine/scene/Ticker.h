#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::detail {

/// Calls the per-frame hooks of active behaviours, by execution order and then in the order in which they started.
class Ticker {
 public:
  enum Hook { kPhysicsTick, kTick, kLateTick, kHookCount };
  /// Among a class's unused hooks, but not a tick.
  static constexpr uint8_t kObjectRenderBit = 1 << kHookCount;

  static void Join(Behaviour& behaviour);
  static void Leave(Behaviour& behaviour);
  /// The behaviour's class does not override `hook`: none of its kind needs to be called again.
  static void Unused(Behaviour& behaviour, Hook hook);

  /// Also of the behaviours that these first frames create.
  static void RunFirstFrames();
  static void Run(Hook hook);

 private:
  template <void (Behaviour::*kCall)()>
  static void RunAll(Hook hook);
  static void Enlist(Behaviour& behaviour);
  static void Delist(Behaviour& behaviour, Hook hook);
};

}  // namespace engine::detail
