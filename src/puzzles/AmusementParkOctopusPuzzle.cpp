#include "puzzles/AmusementParkOctopusPuzzle.h"

#include "behaviours/ShakeBehaviour.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

using Octopus = AmusementParkOctopusPuzzle;

namespace {

/// Seconds after a scene's load in which the things saved in the pots land there: the octopus finds them, as it finds
/// what lies in the pots at its first frame, and answers no change.
constexpr float kLoadSettlingTime = 1;

}  // namespace

DESCRIBE(AmusementParkOctopusPuzzle::IDComponentRefStruct, void, OriginalScene, SceneID);
DESCRIBE(AmusementParkOctopusPuzzle::WinCondition, void, Container, CorrectItemID);
DESCRIBE(AmusementParkOctopusPuzzle, Behaviour, winConditions, tappableToTrigger, onProgressShake, onWinShake, openSfx,
         closeSfx, feedbackSfx);

bool Octopus::WinCondition::HasCorrectID(Ref<Item> item) const {
  return item && item->MySaveState.MyID == CorrectItemID.ToIDcomponent();
}

bool Octopus::WinCondition::IsFulfilled() const {
  if (!Container) return false;
  return std::ranges::any_of(Container->ListContents(), [this](Ref<Item> item) { return HasCorrectID(item); });
}

// The pots are watched for as long as the octopus lives. A pot lists a thing among its contents only once it has
// landed inside, after it was attached, and drops it a frame after it was taken out, so the pot's own content events
// are heard too.
void Octopus::OnFirstFrame() {
  FindAsLeft();
  for (const WinCondition& condition : winConditions) {
    if (!condition.Container) continue;
    condition.Container->DepthSorting.OnAttachPost.Add(this, &Octopus::HandleAddOrRemoveContents);
    condition.Container->DepthSorting.OnDetachPost.Add(this, &Octopus::HandleAddOrRemoveContents);
    condition.Container->OnAddContent.Add(this, &Octopus::HandleAddOrRemoveContents);
    condition.Container->OnRemoveContent.Add(this, &Octopus::HandleAddOrRemoveContents);
  }
}

// A visit finds the octopus as its pots left it, open or closed, with no shake or sound: those answer a change.
void Octopus::FindAsLeft() {
  winConditionsFulfilledCount = CountFulfilled();
  foundOpen = winConditionsFulfilledCount == winConditions.Count();
  SetTappableState(foundOpen ? TappableObject::StateEnum::On : TappableObject::StateEnum::Off, /*silently=*/true);
}

void Octopus::HandleAddOrRemoveContents(Ref<ComponentContainer> /*container*/) { UpdateOnOffState(); }

Ref<AudioParams> Octopus::PlayHere(const AudioParameters& sound) {
  const Ref<AudioParams> request = AudioParams::CreateForEmitter(transform(), sound);
  if (request) AudioManager::Play(request);
  return request;
}

int Octopus::CountFulfilled() const {
  return static_cast<int>(
      std::ranges::count_if(winConditions, [](const WinCondition& condition) { return condition.IsFulfilled(); }));
}

void Octopus::UpdateOnOffState() {
  if (Time::SinceSceneLoad() <= kLoadSettlingTime) {
    FindAsLeft();
    return;
  }
  const int previous = winConditionsFulfilledCount;
  winConditionsFulfilledCount = CountFulfilled();
  if (winConditionsFulfilledCount == winConditions.Count()) {
    // Both the attach and the landing of the last thing report; the octopus opens once.
    if (!foundOpen && !turnOnRoutine.IsRunning()) turnOnRoutine = StartRoutine(TurnOnTappableDelayedRoutine());
    return;
  }
  if (turnOnRoutine || foundOpen) {
    foundOpen = false;
    StopRoutine(turnOnRoutine);
    turnOnRoutine = {};
    AudioManager::Stop(openCloseAudioParams);
    openCloseAudioParams = PlayHere(closeSfx);
    for (const Ref<ShakeBehaviour>& shake : {onProgressShake, onWinShake})
      if (shake) shake->StopShaking();
  }
  SetTappableState(TappableObject::StateEnum::Off);
  if (winConditionsFulfilledCount <= previous) return;
  if (onProgressShake) onProgressShake->ShakeForDuration();
  PlayHere(feedbackSfx);
}

Routine Octopus::TurnOnTappableDelayedRoutine() {
  if (onWinShake) onWinShake->ShakeForDuration();
  AudioManager::Stop(openCloseAudioParams);
  openCloseAudioParams = PlayHere(openSfx);
  co_await Seconds{onWinShake ? onWinShake->GetDuration() : 0};
  SetTappableState(TappableObject::StateEnum::On);
}

void Octopus::SetTappableState(TappableObject::StateEnum state, bool silently) {
  if (!tappableToTrigger) return;
  for (const Ref<KeloComponent>& part : tappableToTrigger->MyComponents) {
    const Ref<TappableObject> tappable = part.As<TappableObject>();
    if (tappable && tappable->State != state) tappable->SetState(state, silently, true);
  }
}
