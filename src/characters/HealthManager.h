/*
 * Gives other code one shared set of seven disease colours through a static reference.
 */
#pragma once

#include "engine/Engine.h"

/// Holds the colours that diseases give the skin.
class HealthManager : public Behaviour {
 public:
  static inline Ref<HealthManager> Instance;

  Color SkinColor_Disease1{0.95f, 0.4f, 0.35f};
  Color SkinColor_Disease2{0.55f, 0.8f, 0.4f};
  Color SkinColor_Disease3{0.95f, 0.6f, 0.7f};
  Color SkinColor_Disease4{0.55f, 0.75f, 0.95f};
  Color SkinColor_Disease5{0.75f, 0.8f, 0.3f};
  Color SkinColor_Disease6{0.95f, 0.8f, 0.35f};
  Color SkinColor_Disease7{0.7f, 0.55f, 0.9f};

 protected:
  // Instance is empty until this runs, and a HealthManager created later takes its place.
  void OnCreate() override { Instance = this; }
};
