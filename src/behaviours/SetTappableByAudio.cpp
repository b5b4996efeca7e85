/*
 * Checks on each tick whether the node's AudioParams has a source, and switches the props only
 * when the answer changes. In between, a prop switched by other means is left alone. A missing
 * AudioParams counts as no source.
 */
#include "behaviours/SetTappableByAudio.h"

#include "presentation/sound/AudioParams.h"
#include "tappables/EffectObject.h"

DESCRIBE(SetTappableByAudio, Behaviour, EffectObjectsToTap);

void SetTappableByAudio::OnCreate() { parameters_ = GetComponent<AudioParams>(); }

void SetTappableByAudio::Tick() {
  const bool sourceIsNull = !parameters_ || !parameters_->Source;
  if (sourceIsNull == oldSourceWasNull_) return;
  for (Ref<EffectObject> prop : EffectObjectsToTap) {
    if (!sourceIsNull && !prop->Tappable.IsOn()) prop->Tappable.TurnOn();
    if (sourceIsNull && prop->Tappable.IsOn()) prop->Tappable.TurnOff();
  }
  oldSourceWasNull_ = sourceIsNull;
}
