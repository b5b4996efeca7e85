#pragma once

#include "engine/scene/SceneGraph.h"
#include "tests/support/Support.h"

/// What the probes have heard, as "name.hook".
inline std::vector<std::string> heard;

inline std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

/// The engine's tests keep no service across scenes: what a test kept goes with it, and what the probes heard as it
/// ended is not for the next test's ears.
inline const bool keptAndHeardGoWithEachTest =
    (AtEachTestEnd([] {
       detail::SceneGraph::Destroy(detail::SceneGraph::Roots(detail::SceneGraph::Home::Kept));
       detail::SceneGraph::DestroyDue();
       heard.clear();
     }),
     true);

/// Notes its hooks, and runs whatever a test gives it in each.
class Probe : public Behaviour {
 public:
  std::map<std::string, std::function<void()>> on;
  int value = 0;

  void Hear(const std::string& hook) {
    heard.push_back(NodeName() + '.' + hook);
    if (on.contains(hook)) on[hook]();
  }

 protected:
  void OnCreate() override { Hear("create"); }
  void OnActivate() override { Hear("activate"); }
  void OnFirstFrame() override { Hear("first"); }
  void Tick() override { Hear("tick"); }
  void LateTick() override { Hear("late"); }
  void OnDeactivate() override { Hear("deactivate"); }
  void OnDestroyed() override { Hear("destroyed"); }
  void OnAppPause(bool paused) override { Hear(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Hear("quit"); }
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Frees every dead object that nothing keeps.
inline void EmptyGraveyard() { detail::Lifetime::TrimGraveyard(0); }
