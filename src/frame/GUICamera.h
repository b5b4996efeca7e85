#pragma once

#include <vector>

#include "engine/Engine.h"

/// Marks the interface camera, on which the loading screen is shown.
class GUICamera : public Behaviour {
 public:
  GUICamera();
  ~GUICamera() override;

  /// The first that is active in the hierarchy, in the order of a search of the scenes, found without walking them
  /// where there is only one.
  static Ref<GUICamera> FindActive();

 private:
  /// Every one that exists, in templates and copies too.
  static inline std::vector<GUICamera*> all_;
};
