#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace engine {
class UiRect;
}

/// Makes tweens. Times are in seconds of game time, angles in degrees.
namespace engine::Tweens {

/// Sets the value for an elapsed fraction from 0 to 1.
using Step = std::function<void(float fraction, const EaseFunction& ease)>;

/// `begin` is called when the tween starts, to read the start value. Nothing is called once `target` is destroyed,
/// so the functions may capture it.
Tween Custom(Ref<Object> target, float duration, std::function<Step()> begin);

/// Moves a float, vector or colour from what `get` gives to `end`.
template <class Get, class Set>
Tween To(Ref<Object> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float duration) {
  return Custom(target, duration, [=]() -> Step {
    return [=, start = get()](float fraction, const EaseFunction& ease) {
      const float way = ease(fraction);
      set(way == 1 ? end : LerpUnclamped(start, end, way));
    };
  });
}

/// Moves a field of `target`.
template <class T>
Tween Field(Ref<Object> target, T& field, std::type_identity_t<T> end, float duration) {
  return To(target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

TweenSequence Sequence(Ref<Object> target = {});

Tween Move(Ref<Node> node, Vec3 end, float duration);
Tween MoveX(Ref<Node> node, float end, float duration);
Tween MoveY(Ref<Node> node, float end, float duration);
Tween LocalMove(Ref<Node> node, Vec3 end, float duration);
Tween LocalMoveX(Ref<Node> node, float end, float duration);
Tween LocalMoveY(Ref<Node> node, float end, float duration);
Tween Scale(Ref<Node> node, Vec3 end, float duration);
Tween Scale(Ref<Node> node, float end, float duration);
Tween ScaleX(Ref<Node> node, float end, float duration);
Tween ScaleY(Ref<Node> node, float end, float duration);
/// Both turn the shorter way round.
Tween Rotate(Ref<Node> node, Vec3 end, float duration);
Tween LocalRotate(Ref<Node> node, Vec3 end, float duration);

/// These move a rectangle's anchored position. Their target is its node.
Tween AnchorMove(Ref<UiRect> rect, Vec2 end, float duration);
Tween AnchorMoveX(Ref<UiRect> rect, float end, float duration);
Tween AnchorMoveY(Ref<UiRect> rect, float end, float duration);

using VectorGetter = std::function<Vec3()>;
using VectorSetter = std::function<void(Vec3)>;

/// Springs out by `punch` and swings back to the start, `vibrato` times a second. With an `elasticity` of 1 it swings
/// as far to the other side, and with 0 not at all.
Tween Punch(Ref<Object> target, VectorGetter get, VectorSetter set, Vec3 punch, float duration, int vibrato = 10,
            float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jumps about within `strength` of the start, `vibrato` times a second, and ends there. Each jump goes the opposite
/// way to the last, give or take `randomness` degrees.
Tween Shake(Ref<Object> target, VectorGetter get, VectorSetter set, float duration, Vec3 strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Ref<Node> node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Ref<Node> node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

/// These go by the very object that was given as the target: a node is not its components.
void Kill(Ref<Object> target, bool complete = false);
void Complete(Ref<Object> target);
bool IsTweening(Ref<Object> target);

void KillAll();
void CompleteAll();

}  // namespace engine::Tweens
