#pragma once

#include "engine/core/Routine.h"

namespace engine::detail {

/// Runs routines: each in the order in which it first waited.
class Scheduler {
 public:
  /// Runs an inert routine up to its first wait.
  static void Start(const Routine& routine, ObjectId host);
  static bool IsInert(const Routine& routine);
  static void Stop(RoutineState& state);
  static void StopMethodsOf(ObjectId object);

  static void RunFrame();
  static void RunEndOfFrame();

 private:
  friend class RoutinePromise;
  friend class engine::Routine;

  static bool IsDue(RoutineState& state);
  static void Resume(RoutineState& state);
  static void End(RoutineState& state);
  static void ForgetChild(RoutineState& state);
  static void Release(RoutineState* state);
};

/// Starts a routine on a behaviour. The scene graph defines this.
void StartOnHost(ObjectId host, const Routine& routine);

}  // namespace engine::detail
