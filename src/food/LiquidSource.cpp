/*
 * Runs a stream that can be switched on and off, washes pets under it and, with
 * DispensesIndependently, fills containers standing in its area. Taps, timed runs, loading and
 * reactivation all end in TurnOn or TurnOff, which set IsTurnedOn, drive sound and particles, and
 * raise the events. ForcedTurnedOn marks a run begun by a tap, which a timed request must not cut
 * short. The filling routine watches IsTurnedOn by itself, so switching neither starts nor stops
 * it.
 */
#include "food/LiquidSource.h"

#include "engine/particles/ParticleSystem.h"
#include "food/LiquidContainer.h"
#include "frame/LoadingManager.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "puzzles/Pet.h"

DESCRIBE(LiquidSource, ComponentContainer, TouchParser, ContainerArea, IsTurnedOn, DispensesIndependently,
         TempDispenseDuration, RandomizeDispenseTimeWhenMany, WhileOnAudio, TurnOffAudio, WhileOffParticles,
         WhileOnParticles, LiquidComponent, MudRemoveTransforms);
PERSIST(LiquidSource::SerializableLiquidSource, ComponentContainer::SerializableBaseCC, SerializableLiquidSource,
        IsTurnedOn);

namespace {

constexpr float kTapTime = 0.2f;        ///< Seconds from touch to release that make a tap.
constexpr float kRestoredFlowTime = 5;  ///< Seconds that a stream restored from a save has already run.
constexpr float kQuietWashTime = 1;     ///< Seconds after a scene load in which pets are washed unheard.
constexpr float kIdlePoll = 0.1f;
constexpr float kDispenseSoundDelay = 1;                  ///< Seconds.
constexpr float kMinFillDelay = 0.5f, kMaxFillDelay = 2;  ///< Seconds, for each of many containers.

}  // namespace

// Life.

void LiquidSource::OnCreate() {
  AddParts(WhileOnAudio, TurnOffAudio, LiquidComponent);
  ComponentContainer::OnCreate();
}

void LiquidSource::OnActivate() {
  ComponentContainer::OnActivate();
  for (Ref<ComponentContainer> spot : MudRemoveTransforms) {
    if (spot) spot->DepthSorting.OnAttachPost.Add(this, &LiquidSource::OnAttachToCleanTransform);
  }
  if (TouchParser) {
    TouchParser->OnPick.Add(this, &LiquidSource::StartCounting);
    TouchParser->OnRelease.Add(this, &LiquidSource::TapToggle);
  }
  if (DispensesIndependently) fillAllInRange_ = StartRoutine(_FillAllInRange());
  AllLiquidSources.Add(this);
  // On the first activation started_ is still false and OnFirstFrame applies the state silently.
  // Later activations restore it here, because OnDeactivate leaves IsTurnedOn as it was.
  if (started_) ApplyState(/*silently=*/false);
}

void LiquidSource::OnDeactivate() {
  for (Ref<ComponentContainer> spot : MudRemoveTransforms) {
    if (spot) spot->DepthSorting.OnAttachPost.Remove(this, &LiquidSource::OnAttachToCleanTransform);
  }
  if (TouchParser) {
    TouchParser->OnPick.Remove(this, &LiquidSource::StartCounting);
    TouchParser->OnRelease.Remove(this, &LiquidSource::TapToggle);
  }
  StopRoutine(fillAllInRange_);
  AllLiquidSources.Remove(this);
  ComponentContainer::OnDeactivate();
}

void LiquidSource::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (!ContainerArea) Log::Error("{} is missing it's container detection area!", NodeName());
  // A GoCrazy liquid may have no amounts of its own. Any other empty mixture gets one part of
  // clear liquid, so that there is something to dispense.
  if (!LiquidComponent.GoCrazy && LiquidComponent.AllAmount() <= 0) {
    Log::Error("{}'s LiquidSource's Liquid's content has a content ratio of zero!", NodeName());
    LiquidComponent.ClearAmount = 1;
    return;
  }
  if (IsTurnedOn) TurnOn(/*temporarily=*/false, /*silently=*/true);
  started_ = true;
}

void LiquidSource::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  LiquidComponent.OnDestroyed();
}

Shared<ComponentContainer::SerializableInternalCC> LiquidSource::ConstructSerializableObject() {
  return MakeShared<SerializableLiquidSource>();
}

// Switching.

void LiquidSource::ApplyState(bool silently) {
  if (IsTurnedOn) {
    TurnOn(/*temporarily=*/false, silently);
  } else {
    TurnOff(silently);
  }
}

void LiquidSource::TurnOn(bool temporarily, bool silently, bool remotely) {
  IsTurnedOn = true;
  // Cancels the stop pending from an earlier timed run, so a new request extends the flow. With a
  // duration of 1.5 s, requests at 0 s and 1 s end it at 2.5 s, not at 1.5 s.
  StopCountedRoutine(waitThenTurnOffRoutine_);
  // The loop starts on silent calls too. The IsPlaying check keeps repeated calls from starting it
  // over.
  if (WhileOnAudio.Enabled && !WhileOnAudio.IsPlaying) WhileOnAudio.Play();
  if (WhileOffParticles) WhileOffParticles->Stop();
  if (WhileOnParticles) {
    // Runs the effect ahead, so that a restored stream appears in full flow instead of just
    // starting.
    if (silently) WhileOnParticles->Simulate(kRestoredFlowTime);
    WhileOnParticles->Play();
  }
  if (temporarily && !ForcedTurnedOn) waitThenTurnOffRoutine_ = StartCountedRoutine(TurnOffDelayed());
  OnTurnedOn.Raise(silently, remotely);
  // Washes pets that were already in place when the flow began; OnAttachToCleanTransform handles
  // those that arrive during it.
  for (Ref<ComponentContainer> spot : MudRemoveTransforms) {
    if (!spot) continue;
    for (Ref<Pet> pet : spot->GetComponentsInChildren<Pet>()) pet->Dirtiness.MakeClean(silently);
  }
}

void LiquidSource::TurnOff(bool silently, bool remotely) {
  IsTurnedOn = false;
  ForcedTurnedOn = false;  // Or the next short run would never end.
  // A scene load stays quiet even if the caller did not ask for silence.
  if (!silently && !LoadingManager::IsLoadingScene) TurnOffAudio.Play();
  if (WhileOnAudio.Enabled) WhileOnAudio.Stop();
  if (WhileOnParticles) WhileOnParticles->Stop();
  // An idle effect that is already playing is left alone, so switching off twice does not restart
  // it.
  if (WhileOffParticles && !WhileOffParticles->IsPlaying()) {
    if (silently) WhileOffParticles->Simulate(kRestoredFlowTime);
    WhileOffParticles->Play();
  }
  OnTurnedOff.Raise(silently, remotely);
}

Routine LiquidSource::TurnOffDelayed() {
  co_await Seconds{TempDispenseDuration};
  TurnOff();
}

Routine LiquidSource::PlayDispenseSoundDelayed() {
  co_await Seconds{kDispenseSoundDelay};
  WhileOnAudio.Play();
}

void LiquidSource::StartCounting(const VTouch& /*touch*/, bool /*inside*/) { holdTime_ = Time::Now(); }

void LiquidSource::TapToggle(const VTouch& /*touch*/, bool /*inside*/) {
  // A longer hold, such as a drag, does not switch anything: a touch at 10.0 s released at 10.1 s
  // toggles, one released at 10.5 s does not.
  if (Time::Now() - holdTime_ > kTapTime) return;
  if (IsTurnedOn) {
    ForcedTurnedOn = false;
    TurnOff();
  } else {
    ForcedTurnedOn = true;
    TurnOn();
  }
}

void LiquidSource::OnAttachToCleanTransform(Ref<ComponentContainer> thing) {
  if (!IsTurnedOn) return;
  // The argument is the silent flag: pets put in place while a scene is starting up are cleaned
  // without sound.
  if (const auto pet = thing.As<Pet>()) pet->Dirtiness.MakeClean(Time::SinceSceneLoad() < kQuietWashTime);
}

// Dispensing by itself.

Routine LiquidSource::_FillAllInRange() {
  while (true) {
    if (!IsTurnedOn) {
      co_await Seconds{kIdlePoll};
      continue;
    }
    List<Ref<LiquidContainer>>& containers = LiquidContainer::LiquidContainers;
    // Goes backwards, so that removing a dead entry does not shift the ones still to be visited.
    // Switching off ends the pass before the next container.
    for (int i = containers.Count() - 1; i >= 0 && IsTurnedOn; --i) {
      // The list is shared and can shrink during the random wait below. If the wait at index 5
      // leaves two entries, indices 4, 3 and 2 are skipped and the pass resumes at 1.
      if (i >= containers.Count()) continue;
      const Ref<LiquidContainer> container = containers[i];
      if (!container) {
        containers.RemoveAt(i);
        continue;
      }
      if (container->Unfillable || !container->MouthDetectionArea || !ContainerArea) continue;
      if (!container->MouthDetectionArea->Touches(ContainerArea)) continue;
      if (RandomizeDispenseTimeWhenMany) {
        co_await Seconds{Random::Float(kMinFillDelay, kMaxFillDelay)};
        // The container may have been destroyed during the wait.
        if (!container) continue;
      }
      container->AddLiquid(LiquidComponent);
    }
    // Gives up control once per pass. Without it, a pass that meets no random wait would loop
    // forever within one frame.
    co_await NextFrame();
  }
}

// Saving.

auto LiquidSource::SerializableLiquidSource::Clone(Record target) const -> Record {
  const auto copy = GetObjAsType<SerializableLiquidSource>(target);
  copy->IsTurnedOn = IsTurnedOn;
  return SerializableBaseCC::Clone(copy);
}

void LiquidSource::SerializableLiquidSource::Save() {
  IsTurnedOn = Live<LiquidSource>().IsTurnedOn;
  SerializableBaseCC::Save();
}

void LiquidSource::SerializableLiquidSource::Load() {
  auto& source = Live<LiquidSource>();
  source.IsTurnedOn = IsTurnedOn;
  // ApplyState reads the live flag, so the saved value must be copied first. Silent here means no
  // switch-off sound and particles that have already been running.
  source.ApplyState(/*silently=*/true);
  SerializableBaseCC::Load();
}
