#pragma once

#include "engine/Engine.h"

/// A behaviour that holds the sounds and effects that code plays in its scene, and is reached from anywhere.
template <class Package, bool kReportsAbsence = true>
class ResourcePackage : public Behaviour {
 public:
  /// Empty in a scene without this package.
  static Ref<Package> Instance() {
    if (instance_) return instance_;
    if (kReportsAbsence)
      Log::Error("Something is trying to access {}, but it's not included in this scene!", TypeName<Package>());
    return {};
  }
  static bool IsPresent() { return static_cast<bool>(instance_); }

 protected:
  void OnCreate() override { instance_ = static_cast<Package*>(this); }
  void OnDestroyed() override { instance_ = nullptr; }

 private:
  static inline Ref<Package> instance_;
};
