/*
 * Pointer events set a target level, and each tick moves the shown level towards it. The shown
 * level sets both the range of the random jitter in scale and angle and the volume of the hum.
 */
#include "behaviours/VibrateOnDrag.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/PointerTrigger.h"
#include "frame/CSTransform.h"
#include "frame/ShowChance.h"

DESCRIBE(VibrateOnDrag, Behaviour, eventTrigger, downVibration, dragVibration, scalePower, rotationPower, audioPower,
         lerpFactor, vibratingTransforms, audio);

constexpr float kRiseRate = 10;  ///< Of the shown level towards the aimed one, per second.

void VibrateOnDrag::OnFirstFrame() {
  eventTrigger->On(PointerEventType::Drag).Add(this, &VibrateOnDrag::Drag);
  eventTrigger->On(PointerEventType::Down).Add(this, &VibrateOnDrag::OnDown);
  eventTrigger->On(PointerEventType::Up).Add(this, &VibrateOnDrag::OnUp);
}

void VibrateOnDrag::OnActivate() {
  // Starts at rest, so a press cut short by deactivation doesn't leave the pieces trembling.
  pointerDown_ = false;
  targetVibration_ = currentVibration_ = 0;
}

void VibrateOnDrag::PointerDown(bool down, const PointerEvent& /*eventData*/) {
  targetVibration_ = down ? downVibration : 0;
  pointerDown_ = down;
  if (!audio) return;
  if (down) {
    audio->Play();
  } else {
    // The hum stops at once on release, while the trembling fades over the next ticks.
    audio->Stop();
  }
}

void VibrateOnDrag::Drag(const PointerEvent& /*eventData*/) { targetVibration_ = dragVibration; }

// A drag's peak dies back to the pressed level within about a second.
void VibrateOnDrag::Tick() {
  const float dt = Time::Delta();
  currentVibration_ = Lerp(currentVibration_, targetVibration_, dt * kRiseRate);
  // The target itself sinks while the shown level rises to it. With a tick of 0.02 s after a drag
  // from rest, the shown level goes from 0 to 0.2 and the target from 1 to 0.986.
  targetVibration_ = Lerp(targetVibration_, pointerDown_ ? downVibration : 0, dt);
  const float v = currentVibration_;
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  const auto aside = ShowChance::Aside(*chance_);
  for (Ref<Node> piece : vibratingTransforms) {
    // At level 1 and the default power, each axis aims between 0.97 and 1.03. At level 0 the goal
    // is exactly 1 and the angle 0, which brings the pieces back to rest.
    const Vec2 goal(1 + Random::Float(-v, v) * scalePower, 1 + Random::Float(-v, v) * scalePower);
    CSTransform::SetLocalScaleXAndYVector(piece, Lerp(XY(piece->LocalScale()), goal, dt * lerpFactor));
    const float angle = LerpAngle(piece->EulerAngles().z, Random::Float(-v, v) * rotationPower, dt * lerpFactor);
    piece->SetEulerAngles({0, 0, angle});
  }
  if (audio) audio->SetVolume(v * audioPower);
}
