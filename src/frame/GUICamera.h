#pragma once

#include "engine/Engine.h"

/// Marks the interface camera, on which the loading screen is shown.
class GUICamera : public Behaviour {
 public:
  GUICamera();

  /// The first that is active in the hierarchy, in the order of a search of the scenes, found without walking them
  /// where there is only one.
  static Ref<GUICamera> FindActive();

 private:
  /// Every one that has been made, in templates and copies too, until it is found destroyed.
  static inline List<Ref<GUICamera>> all_;
};
