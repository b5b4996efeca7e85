/*
 * Counts time while the clip is valid but not playing, and blends it in once the count exceeds
 * Delay. During a scene load the count goes on, so an overdue play follows right after.
 */
#include "behaviours/RepeatedAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "frame/LoadingManager.h"

DESCRIBE(RepeatedAnimation, void, Animation, Delay, AnimationName);

constexpr float kBlendInSeconds = 0.1f;

bool RepeatedAnimation::IsAnimationValid() const { return Animation && Animation->HasClip(AnimationName); }

void RepeatedAnimation::Tick() {
  if (!IsAnimationValid() || Animation->IsPlaying(AnimationName)) return;
  timeSinceLastPlay_ += Time::Delta();
  if (timeSinceLastPlay_ > Delay && !LoadingManager::IsLoadingScene) {
    Animation->Blend(AnimationName, 1, kBlendInSeconds);
    timeSinceLastPlay_ = 0;
  }
}
