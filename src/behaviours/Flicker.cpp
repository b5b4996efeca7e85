/*
 * Blends two noise samples taken at different speeds and shows the target while the result is
 * above the threshold.
 */
#include "behaviours/Flicker.h"

DESCRIBE(Flicker, Behaviour, target, noiseSeed, loopTime, timeScale1, timeScale2, blend, threshold, offset);

void Flicker::Tick() {
  // With loopTime 4 and no offset, second 5 reads the same noise as second 1.
  float u = Repeat(Time::Now() - startTime_ + offset, loopTime);
  float first = PerlinNoise(u * timeScale1, noiseSeed);
  float second = PerlinNoise(u * timeScale2, noiseSeed);
  target->SetActive(Lerp(first, second, blend) > threshold);
}
