/*
 * Sets the local scale of `ScaleTransform` for mirroring and for timed animations. Mirroring is
 * the sign of x, and each animation step writes the whole scale anew, so Tick has to apply that
 * sign again. Starting an animation only stores its values and wakes the owner; Tick then moves it
 * on until `elapsed_` reaches `duration_`.
 */
#include "objects/Scale.h"

#include <cmath>
#include <numbers>

#include "objects/ComponentContainer.h"
#include "persistence/Persist.h"

DESCRIBE(Scale, KeloComponent, Enabled, OnlyMirroringEnabled, ScaleTransform, Mirrored);
PERSIST(Scale::SerializableScale, void, SerializableScale, Mirrored);

void Scale::OnCreate(Ref<ComponentContainer> container) {
  KeloComponent::OnCreate(container);
  owner_ = container;
}

void Scale::OnFirstFrame() {
  if (Enabled) {
    Mirror(Mirrored);
  } else if (!ScaleTransform) {
    ScaleTransform = MyTransform;
  }
}

void Scale::Mirror(bool mirrored) {
  if (!ScaleTransform) return;
  Mirrored = mirrored;
  Vec3 scale = ScaleTransform->LocalScale();
  // Going through the absolute value makes repeated calls harmless: mirroring twice does not flip
  // the object back.
  scale.x = mirrored && CanMirrorScaleX() ? -std::abs(scale.x) : std::abs(scale.x);
  SetLocalScale(scale);
  OnMirrored.Raise(mirrored);
}

bool Scale::CanMirrorScaleX() const { return !owner_ || !owner_->HasTag(Tag::NoMirrorX); }

void Scale::ScaleVector(Vec3 from, Vec3 to, float seconds) {
  if (!CanAnimate()) return;
  fromScale_ = from;
  toScale_ = to;
  duration_ = seconds;
  elapsed_ = 0;
  animating_ = true;
  squashing_ = false;
  if (owner_) owner_->Wake();
}

void Scale::Squash(Vec3 rest, float seconds) {
  if (!CanAnimate()) return;
  ScaleVector(rest, rest, seconds);
  // Has to follow ScaleVector, which clears the flag.
  squashing_ = true;
}

void Scale::FinishAnimation() {
  // Ticking by exactly the time left makes Tick write the end scale and stop.
  if (animating_) Tick(duration_ - elapsed_);
}

void Scale::Tick(float deltaTime) {
  if (!CanAnimate() || !animating_) return;
  if (!ScaleTransform)
    throw Fault(fmt::format("Scale component of {} does not have a ScaleTransform!", MyTransform->Name));
  elapsed_ = std::min(elapsed_ + deltaTime, duration_);
  animating_ = elapsed_ < duration_;

  Vec2 from = XY(fromScale_), to = XY(toScale_);
  if (Mirrored && CanMirrorScaleX()) {
    from.x = -std::abs(from.x);
    to.x = -std::abs(to.x);
  }
  // The last step uses 1 outright, which also avoids dividing by a duration of 0.
  const float share = animating_ ? elapsed_ / duration_ : 1;
  if (squashing_) {
    // Wider and lower, then back: one arch of a sine.
    const float depth = kSquashDepth * std::sin(share * std::numbers::pi_v<float>);
    // Halfway the sine is 1, so a rest scale of 1 by 1 becomes 1.12 by 0.88; at the end it is back
    // at rest.
    SetLocalScale(WithZ(to * Vec2{1 + depth, 1 - depth}, 1));
    squashing_ = animating_;
    return;
  }
  SetLocalScale(WithZ(Lerp(from, to, share), 1));
}

void Scale::SetLocalScale(Vec3 scale) { ScaleTransform->SetLocalScale(scale); }

void Scale::SerializableScale::Load(Scale& part) const {
  if (!part.Enabled) return;
  // Stored here too, because Mirror returns before storing it when there is no `ScaleTransform`.
  part.Mirrored = Mirrored;
  part.Mirror(Mirrored);
}
