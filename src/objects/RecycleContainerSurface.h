#pragma once

#include "engine/Engine.h"

/// Marks the one surface on which the belongings of deleted characters turn up.
class RecycleContainerSurface : public Behaviour {
 public:
  static Ref<RecycleContainerSurface> Instance() { return instance_; }

 protected:
  void OnCreate() override;

 private:
  static inline Ref<RecycleContainerSurface> instance_;
};
