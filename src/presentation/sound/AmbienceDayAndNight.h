#pragma once

#include "presentation/sound/AudioParams.h"

/// A day clip and a night clip that the `Sun` cross-fades. The request on its node gives their settings.
class AmbienceDayAndNight : public Behaviour {
 public:
  Ref<SoundClip> DayAmbienceClip;
  Ref<SoundClip> NightAmbienceClip;

  void Init(bool isDay);
  void CrossFade(bool isDay, float rotationTime = 0);
  /// A new request for that time of day.
  Ref<AudioParams> GetAudioParams(bool isDay);

 private:
  Ref<AudioParams> DayParams;    ///< What the day fades out.
  Ref<AudioParams> NightParams;  ///< What the night fades out.
};
