/*
 * Shakes a node with an endlessly looping tween around the position noted when shaking began.
 */
#include "characters/HeadShaker.h"

#include "engine/animation/Tweens.h"

namespace {

constexpr float kDuration = 20;  // Seconds of one round; it repeats for ever.
constexpr Vec3 kStrength{0.025f, 0.025f, 0};
constexpr int kVibrato = 23;
constexpr float kRandomness = 80;

}  // namespace

void HeadShaker::Shake(Ref<Node> head) {
  // Stopping first restores the resting position, so the next line does not note a shaken one as
  // the original.
  if (IsActive()) Stop();
  head_ = head;
  originalHeadPosition_ = head->LocalPosition();
  shakeTween_ =
      Tweens::ShakePosition(head, kDuration, kStrength, kVibrato, kRandomness, false).SetLoops(Tween::kForever);
}

void HeadShaker::Stop() {
  if (!IsActive()) return;
  if (head_) head_->SetLocalPosition(originalHeadPosition_);
  shakeTween_.Kill();
  shakeTween_ = {};
}
