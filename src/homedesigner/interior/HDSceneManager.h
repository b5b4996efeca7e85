#pragma once

#include "engine/Engine.h"

/// Runs an interior of the home designer.
class HDSceneManager : public Behaviour {
 public:
  /// Empty outside an interior.
  static Ref<HDSceneManager> Instance() { return instance_; }

  bool IsEditModeActive() const { return isEditModeActive_; }

 protected:
  void OnCreate() override { instance_ = this; }

 private:
  static inline Ref<HDSceneManager> instance_;
  bool isEditModeActive_ = false;
};
