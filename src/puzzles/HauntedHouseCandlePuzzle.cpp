/*
 * Watches a row of hooks and opens the success object when each holds a matching thing. The hooks'
 * events set a flag on their pair and switch its candle; Tick then compares all flags with the
 * previous tick and acts only on a change. A newly completed row either sends the camera off first
 * and opens at the end of its move, or opens at once. A broken row shuts the object again.
 */
#include "puzzles/HauntedHouseCandlePuzzle.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Hook.h"
#include "objects/TagBehaviour.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/sound/AudioManager.h"
#include "tappables/EffectObject.h"

DESCRIBE(HauntedHouseCandlePuzzle::CandleHookPair, void, Hook, Candle, Tag, HasMatchingHungObject);
DESCRIBE(HauntedHouseCandlePuzzle, ComponentContainer, candleHookPairs, objectToTapOnSuccess, particlesOnSuccess,
         smokePuffTransform, onSuccessScrollPosX, activationSwitch, wasPuzzleComplete, isPuzzleComplete);

bool HauntedHouseCandlePuzzle::CandleHookPair::ObjectMatchesRequirements(Ref<ComponentContainer> object) const {
  if (!object) return false;
  const Ref<Vimo::TagBehaviour> tags = object->GetComponent<Vimo::TagBehaviour>();
  return tags && tags->Tags.Contains(Tag);
}

void HauntedHouseCandlePuzzle::CandleHookPair::OnHangObject(Ref<ComponentContainer> object) {
  // Cleared first, so a thing with the wrong tag, or none at all, leaves the pair unmatched. The
  // candle is not touched in that case.
  HasMatchingHungObject = false;
  if (!ObjectMatchesRequirements(object)) return;
  HasMatchingHungObject = true;
  if (Candle) Candle->Tappable.TurnOn();
}

void HauntedHouseCandlePuzzle::CandleHookPair::OnUnhangObject(Ref<ComponentContainer> object) {
  HasMatchingHungObject = false;
  // Taking off a thing that never matched must not put out the candle, so the tag is checked again
  // here.
  if (ObjectMatchesRequirements(object) && Candle) Candle->Tappable.TurnOff();
}

void HauntedHouseCandlePuzzle::CandleHookPair::OnEnabled(Ref<HauntedHouseCandlePuzzle> puzzle) {
  if (!Hook) return;
  // The lambdas keep a plain pointer to this pair, so candleHookPairs must not grow, shrink or be
  // reordered between OnEnabled and OnDisabled. The actions are stored because OnDisabled has to
  // remove the same ones.
  onHang_ = {puzzle, [pair = this](Ref<ComponentContainer> object) { pair->OnHangObject(object); }};
  onUnhang_ = {puzzle, [pair = this](Ref<ComponentContainer> object) { pair->OnUnhangObject(object); }};
  Hook->OnHangObject.Add(onHang_);
  Hook->OnUnhangObject.Add(onUnhang_);
}

void HauntedHouseCandlePuzzle::CandleHookPair::OnDisabled() {
  if (!Hook) return;
  Hook->OnHangObject.Remove(onHang_);
  Hook->OnUnhangObject.Remove(onUnhang_);
}

void HauntedHouseCandlePuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  for (CandleHookPair& pair : candleHookPairs) pair.OnEnabled(this);
}

void HauntedHouseCandlePuzzle::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  for (CandleHookPair& pair : candleHookPairs) pair.OnDisabled();
  // A camera move may still be under way, so its listener has to go as well.
  if (const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) {
    scroller->OnCurrentForceMoveCameraComplete.Remove(this,
                                                      &HauntedHouseCandlePuzzle::OnCameraMoveFinishedWhenUnlocked);
  }
}

void HauntedHouseCandlePuzzle::UpdateSuccessState() {
  // The old value must be saved before the new one is worked out, and just once per tick, or Tick
  // would miss the change. With no pairs at all the row counts as complete.
  wasPuzzleComplete = isPuzzleComplete;
  isPuzzleComplete = std::ranges::all_of(candleHookPairs, &CandleHookPair::HasMatchingHungObject);
}

void HauntedHouseCandlePuzzle::Tick() {
  UpdateSuccessState();
  if (!objectToTapOnSuccess) return;
  // The last test keeps a passage that is already open from playing its success again.
  if (isPuzzleComplete && !wasPuzzleComplete && !objectToTapOnSuccess->Tappable.IsOn()) {
    const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
    if (scroller && (!activationSwitch || !activationSwitch->Tappable.IsOn())) {
      scroller->StartForceMoveCamera(onSuccessScrollPosX);
      // A row completed again while the camera is still on its way waits for the same move, and opens once.
      scroller->OnCurrentForceMoveCameraComplete.Remove(this,
                                                        &HauntedHouseCandlePuzzle::OnCameraMoveFinishedWhenUnlocked);
      scroller->OnCurrentForceMoveCameraComplete.Add(this, &HauntedHouseCandlePuzzle::OnCameraMoveFinishedWhenUnlocked);
    } else {
      ShowSuccess();
    }
  } else if (!isPuzzleComplete && wasPuzzleComplete) {
    // Reached only in the tick in which the row breaks, not in each tick while it is incomplete.
    objectToTapOnSuccess->Tappable.TurnOff();
    if (particlesOnSuccess) particlesOnSuccess->Stop();
  }
}

// The scroller forgets its listeners once the move has ended. A row broken while the camera was on its way opens
// nothing: its break found the passage still shut.
void HauntedHouseCandlePuzzle::OnCameraMoveFinishedWhenUnlocked() {
  if (isPuzzleComplete) ShowSuccess();
}

void HauntedHouseCandlePuzzle::ShowSuccess() {
  if (objectToTapOnSuccess) objectToTapOnSuccess->Tappable.TurnOn();
  if (particlesOnSuccess) particlesOnSuccess->Play();
  const Ref<ResourcePackageGeneral> general = ResourcePackageGeneral::Instance();
  // The passage is already open here; without the shared package only the puff and the sparkle are
  // left out.
  if (!general) return;
  if (general->Pfx_PoofOnce && smokePuffTransform) Instantiate(general->Pfx_PoofOnce, smokePuffTransform->Position());
  AudioManager::PlayClip(general->Sfx_Sparkle);
}
