#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {
class PointerTrigger;
class SoundSource;
struct PointerEvent;
}  // namespace engine

/// Makes interface pieces tremble and hum while a finger presses or drags them.
class VibrateOnDrag : public Behaviour {
 public:
  Ref<PointerTrigger> eventTrigger;
  float downVibration = 0.3f;
  float dragVibration = 1;
  float scalePower = 0.03f;  ///< Scale jitter per unit of vibration.
  float rotationPower = 2;   ///< Degrees of jitter per unit of vibration.
  float audioPower = 1;      ///< Volume per unit of vibration.
  float lerpFactor = 30;     ///< How fast the pieces follow their jitter.
  List<Ref<Node>> vibratingTransforms;
  Ref<SoundSource> audio;  ///< The hum, if any.

  void PointerDown(bool down, const PointerEvent& eventData);
  void Drag(const PointerEvent& eventData);

 protected:
  void OnFirstFrame() override;
  void OnActivate() override;

 private:
  void Tick() override;
  void OnDown(const PointerEvent& eventData) { PointerDown(true, eventData); }
  void OnUp(const PointerEvent& eventData) { PointerDown(false, eventData); }

  float targetVibration_ = 0, currentVibration_ = 0;
  bool pointerDown_ = false;
  std::optional<uint64_t> chance_;  ///< Its own: the trembling is for show, and moves no other draw.
};
