#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/AudioParameters.h"

class AudioParams;

/// One looping sound whose volume and pitch follow an intensity that its owner sets.
class LoopingAudioIntensityContainer {
 public:
  Ref<Node> transform;  ///< The emitter.
  AudioParameters source;
  AnimationCurve intensityToVolumeEvaluator, intensityToPitchEvaluator;

  /// The first call starts the loop; later ones only change its volume and pitch.
  void SetIntensity(float intensity);

 private:
  Ref<AudioParams> audio_;  ///< Made on first use and kept.
};
