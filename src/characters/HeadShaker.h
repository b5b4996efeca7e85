#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

/// Makes a head tremble until it is stopped.
class HeadShaker {
 public:
  void Shake(Ref<Node> head);
  /// Puts the head back where it was.
  void Stop();
  bool IsActive() const { return shakeTween_.IsPlaying(); }

 private:
  Ref<Node> head_;
  Vec3 originalHeadPosition_;
  Tween shakeTween_;
};
