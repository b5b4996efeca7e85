#pragma once

#include "engine/Engine.h"

class Squash;
class TouchInputParser;
struct VTouch;
namespace engine {
class SoundSource;
}

/// Squashes its node while a finger is on it, and sounds when the finger lets go.
class SquishOnTap : public Behaviour {
 public:
  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<TouchInputParser> touchParser_;
  Ref<Squash> squash_;
  Ref<SoundSource> audioSource_;
};
