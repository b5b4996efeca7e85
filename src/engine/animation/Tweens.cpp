/*
 * Builds tweens that write a value to a node, a rectangle or a setter over time. The node and
 * rectangle makers work out how to read and write their value, then hand over to To, Turn or
 * Swing, which end in Custom. Custom stores a begin function that reads the start value later,
 * when the tween starts, and returns the step that writes each value. Makers given a null node or
 * rectangle return an empty Tween. The functions at the end find tweens again through the list of
 * all made ones, by target or without regard to it.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenState.h"
#include "engine/math/Random.h"
#include "engine/ui/UiRect.h"

namespace engine::Tweens {
namespace {

/// One of a node's vectors.
struct NodeVector {
  // Member pointers let one helper serve position, angles and scale alike, in world or local
  // space.
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);

  VectorGetter GetterOf(Ref<Node> node) const {
    return [node, get = get] { return (*node.*get)(); };
  }
  VectorSetter SetterOf(Ref<Node> node) const {
    return [node, set = set](Vec3 value) { (*node.*set)(value); };
  }
};

// Both halves of a pair must use the same space. Reading a world position and setting a local one
// would make a node jump at the first step when its parent is not at the origin.
constexpr NodeVector kWorldPosition{&Node::Position, &Node::SetPosition};
constexpr NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector kWorldAngles{&Node::EulerAngles, &Node::SetEulerAngles};
constexpr NodeVector kLocalAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};
constexpr NodeVector kLocalScale{&Node::LocalScale, &Node::SetLocalScale};

// The test for null matters because a state with an unset target counts as alive, so its step
// would go on to use the null node.
Tween Whole(Ref<Node> node, NodeVector vector, Vec3 end, float duration) {
  return node ? To(node, vector.GetterOf(node), vector.SetterOf(node), end, duration) : Tween();
}

/// Leaves the other axes to whoever else moves them.
Tween OneAxis(Ref<Node> node, NodeVector vector, int axis, float end, float duration) {
  if (!node) return {};
  const auto set = [=](float value) {
    // Read again at each step, because a vector kept from the start would undo what others did to
    // the other two axes. MoveX and MoveY can thus run on one node together.
    Vec3 whole = (*node.*vector.get)();
    whole[axis] = value;
    (*node.*vector.set)(whole);
  };
  return To(node, [=] { return (*node.*vector.get)()[axis]; }, set, end, duration);
}

Tween AnchorAxis(Ref<UiRect> rect, int axis, float end, float duration) {
  if (!rect) return {};
  const auto set = [=](float value) {
    // As in OneAxis, the other axis is read afresh so that two anchor tweens can share a
    // rectangle.
    Vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  // The target is the node, so Kill and IsTweening find this tween by the node and not by the
  // rectangle.
  return To(rect->node(), [=] { return rect->AnchoredPosition()[axis]; }, set, end, duration);
}

Tween Turn(Ref<Node> node, NodeVector angles, Vec3 end, float duration) {
  if (!node) return {};
  return Custom(node, duration, [=]() -> Step {
    const Vec3 start = (*node.*angles.get)();
    // The signed shorter way for each axis. From 350 to 10 degrees the turn is 20, not -340.
    const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    // Counts back from the end, so an ease of 1 writes exactly the angles asked for. In the
    // example of 350 to 10 it begins at 10 - 20 = -10, which is the same direction as 350, and
    // rises to 10.
    return [=](float fraction, const EaseFunction& ease) { (*node.*angles.set)(end - turn * (1 - ease(fraction))); };
  });
}

// At least two legs, one out and one back. A vibrato of 10 over 0.5 seconds gives 5 legs, but over
// 0.1 seconds it would give 1, which is raised to 2.
int SwingCount(int vibrato, float duration) { return std::max(2, ToInt(vibrato * duration)); }

/// Visits each offset from the start value in turn, easing every leg. With `slowing`, leg n lasts n times the first.
Tween Swing(Ref<Object> target, VectorGetter get, VectorSetter set, float duration, std::vector<Vec3> offsets,
            bool slowing) {
  // Where each leg ends, in units of the first leg. Three offsets give 0, 1, 3, 6 with slowing and
  // 0, 1, 2, 3 without.
  std::vector<float> legEnds{0};
  for (size_t leg = 1; leg <= offsets.size(); ++leg) legEnds.push_back(legEnds.back() + (slowing ? leg : 1));
  // The start itself becomes offset 0, so leg n runs from offsets[n - 1] to offsets[n]. This has
  // to follow the loop above, which would otherwise count one leg too many.
  offsets.insert(offsets.begin(), Vec3());
  return Custom(target, duration, [=]() -> Step {
    return [=, start = get()](float fraction, const EaseFunction& ease) {
      const float time = fraction * legEnds.back();
      // Finds the first leg that ends at or after the time. The last end is left out of the
      // search, so a time past all the others falls to the last leg, and starting at index 1 keeps
      // leg - 1 valid. With ends 0, 1, 3, 6 a fraction of 0.5 is time 3, the very end of leg 2.
      const size_t leg = std::lower_bound(legEnds.begin() + 1, legEnds.end() - 1, time) - legEnds.begin();
      const float way = ease(InverseLerp(legEnds[leg - 1], legEnds[leg], time));
      set(start + LerpUnclamped(offsets[leg - 1], offsets[leg], way));
    };
  });
}

Tween PunchNode(Ref<Node> node, NodeVector vector, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!node) return {};
  return Punch(node, vector.GetterOf(node), vector.SetterOf(node), punch, duration, vibrato, elasticity);
}

Tween ShakeNode(Ref<Node> node, NodeVector vector, float duration, Vec3 strength, int vibrato, float randomness,
                bool fadeOut) {
  if (!node) return {};
  return Shake(node, vector.GetterOf(node), vector.SetterOf(node), duration, strength, vibrato, randomness, fadeOut);
}

// A null target matches nothing, so Kill with a null reference leaves alone the tweens that were
// made without a target. The list is a fresh one, which callbacks cannot change while a caller
// walks it.
std::vector<Tween> TweensOf(Ref<Object> target) {
  std::vector<Tween> tweens;
  for (const auto& state : detail::TweenState::AllMade()) {
    if (target && state->target == target) tweens.emplace_back(state);
  }
  return tweens;
}

}  // namespace

Tween Custom(Ref<Object> target, float duration, std::function<Step()> begin) {
  const auto state = detail::TweenState::Make(target);
  // Negative durations become 0.
  state->duration = std::max(0.0f, duration);
  state->begin = std::move(begin);
  return Tween(state);
}

// Does not pass through Custom: a sequence has no begin function here, as its state holds a
// timeline instead.
TweenSequence Sequence(Ref<Object> target) { return TweenSequence(detail::TweenState::Make(target)); }

Tween Move(Ref<Node> node, Vec3 end, float duration) { return Whole(node, kWorldPosition, end, duration); }
Tween MoveX(Ref<Node> node, float end, float duration) { return OneAxis(node, kWorldPosition, 0, end, duration); }
Tween MoveY(Ref<Node> node, float end, float duration) { return OneAxis(node, kWorldPosition, 1, end, duration); }
Tween LocalMove(Ref<Node> node, Vec3 end, float duration) { return Whole(node, kLocalPosition, end, duration); }
Tween LocalMoveX(Ref<Node> node, float end, float duration) { return OneAxis(node, kLocalPosition, 0, end, duration); }
Tween LocalMoveY(Ref<Node> node, float end, float duration) { return OneAxis(node, kLocalPosition, 1, end, duration); }
Tween Scale(Ref<Node> node, Vec3 end, float duration) { return Whole(node, kLocalScale, end, duration); }
Tween Scale(Ref<Node> node, float end, float duration) { return Scale(node, Vec3(end), duration); }
Tween ScaleX(Ref<Node> node, float end, float duration) { return OneAxis(node, kLocalScale, 0, end, duration); }
Tween ScaleY(Ref<Node> node, float end, float duration) { return OneAxis(node, kLocalScale, 1, end, duration); }
Tween Rotate(Ref<Node> node, Vec3 end, float duration) { return Turn(node, kWorldAngles, end, duration); }
Tween LocalRotate(Ref<Node> node, Vec3 end, float duration) { return Turn(node, kLocalAngles, end, duration); }

Tween AnchorMove(Ref<UiRect> rect, Vec2 end, float duration) {
  if (!rect) return {};
  const auto set = [=](Vec2 position) { rect->SetAnchoredPosition(position); };
  return To(rect->node(), [=] { return rect->AnchoredPosition(); }, set, end, duration);
}

Tween AnchorMoveX(Ref<UiRect> rect, float end, float duration) { return AnchorAxis(rect, 0, end, duration); }
Tween AnchorMoveY(Ref<UiRect> rect, float end, float duration) { return AnchorAxis(rect, 1, end, duration); }

Tween Punch(Ref<Object> target, VectorGetter get, VectorSetter set, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(count);
  // Stops one short, so the last offset stays zero and the punch ends where it began. With 5
  // swings and an elasticity of 1 the offsets are 1, -0.8, 0.6, -0.4 and 0 times the punch; with
  // 0.5 the negative ones halve to -0.4 and -0.2.
  for (int i = 0; i < count - 1; ++i) {
    offsets[i] = punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
  }
  return Swing(target, std::move(get), std::move(set), duration, std::move(offsets), true);
}

Tween PunchPosition(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return PunchNode(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return PunchNode(node, kLocalAngles, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return PunchNode(node, kLocalScale, punch, duration, vibrato, elasticity);
}

Tween Shake(Ref<Object> target, VectorGetter get, VectorSetter set, float duration, Vec3 strength, int vibrato,
            float randomness, bool fadeOut) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(count);
  // The random numbers are drawn when the tween is made, not when it starts, so its path is fixed
  // from then on.
  float angle = Random::Float(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    // Only x and y follow the random angle; z just alternates between the two sides.
    const Vec3 direction(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), i % 2 == 0 ? 1 : -1);
    // Multiplied axis by axis, so a strength of 0 on an axis keeps it still. The last offset is
    // again left at zero, to end at the start value.
    offsets[i] = strength * direction * (fadeOut ? 1 - static_cast<float>(i) / count : 1);
    // With a randomness of 90 the next jump points 90 to 270 degrees away from this one; with 0
    // the jumps stay on one line in x and y. The angle may grow past 360, as sine and cosine
    // repeat.
    angle += 180 + Random::Float(-randomness, randomness);
  }
  // A fading shake also slows down, since fadeOut is passed on as slowing. Linear replaces the
  // OutQuad that a new state starts with, and applies to each leg separately.
  return Swing(target, std::move(get), std::move(set), duration, std::move(offsets), fadeOut).SetEase(Ease::Linear);
}

Tween ShakePosition(Ref<Node> node, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeNode(node, kLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Ref<Node> node, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeNode(node, kLocalAngles, duration, strength, vibrato, randomness, fadeOut);
}

void Kill(Ref<Object> target, bool complete) {
  for (const Tween& tween : TweensOf(target)) tween.Kill(complete);
}

void Complete(Ref<Object> target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(Ref<Object> target) { return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying); }

void KillAll() {
  // Goes over the states directly, because TweensOf cannot find tweens that have no target.
  for (const auto& state : detail::TweenState::AllMade()) Tween(state).Kill();
}

void CompleteAll() {
  for (const auto& state : detail::TweenState::AllMade()) Tween(state).Complete();
}

}  // namespace engine::Tweens
