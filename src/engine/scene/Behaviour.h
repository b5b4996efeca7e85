#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace detail {
class Ticker;
}

/// A component that takes part in the frame and hosts routines.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  /// Runs the routine up to its first wait, and returns it. It ends when this behaviour is destroyed or its node
  /// is deactivated, not when it is merely disabled. On an inactive node, nothing starts and the result is empty.
  Routine StartRoutine(Routine routine);
  void StopRoutine(const Routine& routine) { routine.Stop(); }
  void StopAllRoutines();

  /// These are routines too, and are cancelled by stopping them.
  Routine CallAfter(float delay, Action<> action);
  Routine CallRepeatedly(float delay, float interval, Action<> action);

 protected:
  /// Once, while active and enabled, before the first tick. For a timed start, start a routine here.
  virtual void OnFirstFrame() {}

  // To every created behaviour on an active node.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 public:
  // Sent by the renderer, through `Node::Notify`: the first and last on a camera's node, the other on a renderer's.
  virtual void OnBeforeCameraRender() {}
  virtual void OnAfterCameraRender() {}
  /// Once after `Node::HearNextMove`, when that node or one above it moves. It comes from within the move, so it
  /// must change nothing of the scene.
  virtual void OnNodeMoved() {}

 private:
  friend class Node;
  friend class detail::SceneGraph;
  friend class detail::Scheduler;
  friend class detail::Ticker;

  // Override these freely. They are private so that nobody calls the defaults, which tell the engine that a class
  // has no use for the hook.
  virtual void PhysicsTick();
  virtual void Tick();
  virtual void LateTick();
  // Sent to a renderer's node by each camera that sees it. Its node is skipped once no class on it has the hook.
  virtual void OnBeforeObjectRender();

  std::vector<Routine> routines_;
  std::array<int, 3> tickSlots_{-1, -1, -1};
  bool hadFirstFrame_ = false;
};

static_assert(sizeof(Behaviour) == Node::kBehaviourBytes, "Node asks for a hooked behaviour's fields past this size");

}  // namespace engine
