/*
 * Plays a timed show when the machine is switched on or off, built from a list of event requests.
 * The knobs are polled each tick and open the door to the start button, whose switch starts
 * SetMachineState. That routine runs the requests in turn, each through the event object of its
 * type, and holds the button and the scrolling meanwhile. Effects that take time are routines of
 * the machine, which most events start through their owner, so ownership must be set before any
 * event runs. An event's isEnabled flag is how a running dial, blink, sound or flicker learns that
 * it should end.
 */
#include "puzzles/HauntedHouseSlimeMachine.h"

#include "behaviours/GlowInTheDark.h"
#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/TagBehaviour.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

using Machine = HauntedHouseSlimeMachine;

DESCRIBE_ENUM(HauntedHouseSlimeMachine::EventType, None, SetProgressDialEnabled, WarningLightSlowBlink,
              WarningLightFastBlink, WarningLightVeryFastBlink, WarningLightGlow, SetElectricityEnabled,
              PlayIdleBubbles, PlayBubbleBurst, PlaySlimeSmoke, PlayFallingStuff, RaisePlatform, ShakeCamera,
              ForceSlimeTankPetSleepFace, PlayRumbleSound, ActivateSlimeMask, SetProgressDialGlow,
              SetElectricityDialGlow, SetPowerButtonGlow, SetSlimeTankLight);
DESCRIBE(HauntedHouseSlimeMachine::EventRequest, void, Type, Enable, Duration);
DESCRIBE(HauntedHouseSlimeMachine::Event, void, owner);
DESCRIBE(HauntedHouseSlimeMachine::DialEvent, HauntedHouseSlimeMachine::Event, startLocalEulerZ, targetLocalEulerZ,
         minToMaxTime, flickering, dial, isEnabled, localEulerZWhenLastEnabled, timeEnabled, timeDisabled);
DESCRIBE(HauntedHouseSlimeMachine::ProgressDialEvent, HauntedHouseSlimeMachine::DialEvent);
DESCRIBE(HauntedHouseSlimeMachine::SetElectricityEvent, HauntedHouseSlimeMachine::DialEvent, extraAnimators, Sound);
DESCRIBE(HauntedHouseSlimeMachine::WarningLightEvent, HauntedHouseSlimeMachine::Event, lamp, blinkLength, Sound,
         isEnabled);
DESCRIBE(HauntedHouseSlimeMachine::ParticleEvent, HauntedHouseSlimeMachine::Event, particles);
DESCRIBE(HauntedHouseSlimeMachine::MoveEvent, HauntedHouseSlimeMachine::Event, moveObjects, startLocalPosY,
         targetLocalPosY, moveTime, SoundOnEnabled, SoundOnDisabled);
DESCRIBE(HauntedHouseSlimeMachine::CameraShakeEvent, HauntedHouseSlimeMachine::Event, ShakeDuration, Magnitude,
         shouldFlickerLights, flickerMod, flickerLightLevelMin, isEnabled, isLightingOverriden);
DESCRIBE(HauntedHouseSlimeMachine::SetFacialExpressionEvent, HauntedHouseSlimeMachine::Event, expression,
         transformToApplyTo, isEnabled);
DESCRIBE(HauntedHouseSlimeMachine::PlaySound, HauntedHouseSlimeMachine::Event, Sound);
DESCRIBE(HauntedHouseSlimeMachine::ActivateSlimeMask, HauntedHouseSlimeMachine::Event, InactiveSlimeMaskMeshObject);
DESCRIBE(HauntedHouseSlimeMachine::SetGlowInTheDark, HauntedHouseSlimeMachine::Event, glow, flickerDuration);
DESCRIBE(HauntedHouseSlimeMachine::SetSceneLamp, HauntedHouseSlimeMachine::Event, Lamp);
DESCRIBE(HauntedHouseSlimeMachine, ComponentContainer, forceMoveCameraPosX, knobs, solutionKnobStates, door,
         startButton, onFirstTimeSolvePuzzleParticles, container, setProgressDialEvent, warningLightSlowBlinkEvent,
         warningLightFastBlinkEvent, warningLightVeryFastBlinkEvent, warningLightGlowEvent, setElectricityEvent,
         idleBubblesEvent, bubbleBurstEvent, slimeSmokeEvent, fallingStuffEvent, movePlatformEvent, shakeCameraEvent,
         forceSlimeTankPetSleepFace, playRumbleSound, activateSlimeMask, setProgressDialGlow, setElectricityDialGlow,
         setPowerButtonGlow, setSlimeTankLight, eventsOnTurnedOn, eventOnTurnedOff, isChangingState);

constexpr float kSettlingTime = 1;       ///< Seconds after a scene load in which a show first waits a little.
constexpr float kSettlingWait = 0.1f;    ///< Seconds.
constexpr float kDialFallTime = 1;       ///< Seconds for any dial to fall back.
constexpr float kShakeInterval = 0.05f;  ///< Seconds between two pulses of the camera shake.
constexpr float kFlickerStep = 0.05f;    ///< Seconds between two looks at the shake's strength.
constexpr int kLoopForever = -1;

// Every type but None, in use for both ownership and TypeOf. A new event type needs an entry here
// as well as a case in GetEventFromEventType: without the entry its event gets no owner, and
// without the case TakeOwnershipOfEvents would call through a null pointer.
constexpr Machine::EventType kAllEvents[] = {
    Machine::EventType::SetProgressDialEnabled,
    Machine::EventType::WarningLightSlowBlink,
    Machine::EventType::WarningLightFastBlink,
    Machine::EventType::WarningLightVeryFastBlink,
    Machine::EventType::WarningLightGlow,
    Machine::EventType::SetElectricityEnabled,
    Machine::EventType::PlayIdleBubbles,
    Machine::EventType::PlayBubbleBurst,
    Machine::EventType::PlaySlimeSmoke,
    Machine::EventType::PlayFallingStuff,
    Machine::EventType::RaisePlatform,
    Machine::EventType::ShakeCamera,
    Machine::EventType::ForceSlimeTankPetSleepFace,
    Machine::EventType::PlayRumbleSound,
    Machine::EventType::ActivateSlimeMask,
    Machine::EventType::SetProgressDialGlow,
    Machine::EventType::SetElectricityDialGlow,
    Machine::EventType::SetPowerButtonGlow,
    Machine::EventType::SetSlimeTankLight,
};

// The machine

void HauntedHouseSlimeMachine::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  if (solutionKnobStates.Count() != knobs.Count()) {
    // CheckKnobs reads both lists with one index, so their counts must agree. A mismatch throws
    // away the whole old solution: three knobs with two states become three times On.
    solutionKnobStates = List<TappableObject::StateEnum>(knobs.Count(), TappableObject::StateEnum::On);
  }
  TakeOwnershipOfEvents();
}

void HauntedHouseSlimeMachine::TakeOwnershipOfEvents() {
  for (EventType type : kAllEvents) GetEventFromEventType(type)->SetOwner(this);
}

void HauntedHouseSlimeMachine::OnCreate() {
  AddParts(movePlatformEvent.SoundOnEnabled, movePlatformEvent.SoundOnDisabled, playRumbleSound.Sound,
           setElectricityEvent.Sound, warningLightSlowBlinkEvent.Sound, warningLightFastBlinkEvent.Sound,
           warningLightVeryFastBlinkEvent.Sound, warningLightGlowEvent.Sound);
  ComponentContainer::OnCreate();
  TakeOwnershipOfEvents();  // A machine made in play was never validated.
}

void HauntedHouseSlimeMachine::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  // The button is optional, so its listeners come last, after the ticks have been registered.
  if (!startButton) return;
  startButton->Tappable.OnTurnedOn.Add(this, &HauntedHouseSlimeMachine::BeginTurnOn);
  startButton->Tappable.OnTurnedOff.Add(this, &HauntedHouseSlimeMachine::BeginTurnOff);
}

void HauntedHouseSlimeMachine::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  if (!startButton) return;
  startButton->Tappable.OnTurnedOn.Remove(this, &HauntedHouseSlimeMachine::BeginTurnOn);
  startButton->Tappable.OnTurnedOff.Remove(this, &HauntedHouseSlimeMachine::BeginTurnOff);
}

// The knobs are compared on each tick instead of through events, so it does not matter what turned
// them.
void HauntedHouseSlimeMachine::ManagedTick() {
  ComponentContainer::ManagedTick();
  CheckKnobs();
}

void HauntedHouseSlimeMachine::CheckKnobs() {
  if (!door) return;
  for (int i = 0; i < knobs.Count(); ++i) {
    // The first wrong knob decides: with On, Off, On against a solution of three times On, the
    // loop stops at the second one and shuts the door. An empty slot is passed over and counts as
    // right.
    if (!knobs[i] || knobs[i]->Tappable.State == solutionKnobStates[i]) continue;
    if (door->Tappable.IsOn()) door->Tappable.TurnOff();
    return;
  }
  // Getting here means no knob is wrong. Leaving when the door is open keeps it from being opened,
  // and the particles from being started, on each tick.
  if (door->Tappable.IsOn()) return;
  door->Tappable.TurnOn();
  // The particles point at the start button only as long as it has not been touched; BeginTurnOn
  // stops them.
  if (startButton && !startButton->Touched && onFirstTimeSolvePuzzleParticles) onFirstTimeSolvePuzzleParticles->Play();
}

// The child cannot switch the power while a show runs.
void HauntedHouseSlimeMachine::ManagedLateTick() {
  ComponentContainer::ManagedLateTick();
  // Written again on each late tick, so a value set earlier in the frame does not last while the
  // show runs.
  if (isChangingState && startButton) startButton->Tappable.MyEnabled = false;
}

void HauntedHouseSlimeMachine::BeginTurnOn(bool silently, bool /*remotely*/) {
  if (onFirstTimeSolvePuzzleParticles) onFirstTimeSolvePuzzleParticles->Stop();
  // The button's silent switch becomes an instant show: end states without waits between the
  // events.
  StartRoutine(SetMachineState(true, silently));
}

void HauntedHouseSlimeMachine::BeginTurnOff(bool silently, bool /*remotely*/) {
  StartRoutine(SetMachineState(false, silently));
}

Routine HauntedHouseSlimeMachine::SetMachineState(bool enabled, bool instantly) {
  // Set before the first wait, so the button is already held while the camera moves.
  isChangingState = true;
  if (Time::SinceSceneLoad() < kSettlingTime) co_await Seconds{kSettlingWait};
  const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
  // Only a show seen from its start moves the camera. The wait below also covers a move begun by
  // something else, and applies to switching off as well.
  if (scroller && enabled && !instantly) scroller->StartForceMoveCamera(forceMoveCameraPosX);
  while (scroller && scroller->IsForceMovingCamera) co_await NextFrame();
  // Locked only after the forced move is over, and released at the end of this routine.
  if (scroller && enabled) scroller->LockAllScrolling();
  // A copy, so that changes to the member list during the waits cannot disturb the loop.
  const List<EventRequest> requests = enabled ? eventsOnTurnedOn : eventOnTurnedOff;
  for (const EventRequest& request : requests) {
    // A request of type None has no event and serves as a plain pause in the show.
    if (Event* event = GetEventFromEventType(request.Type)) event->Run(request.Enable, instantly);
    // Instant requests skip all the waits, so the whole list is worked through within one frame.
    if (instantly) continue;
    // A request without a duration still takes one frame. With durations of 2, 0 and 1 the third
    // event starts 2 s and one frame after the first.
    if (request.Duration > 0) {
      co_await Seconds{request.Duration};
    } else {
      co_await NextFrame();
    }
  }
  // Cleared before the button is enabled, as ManagedLateTick would otherwise switch it off again.
  isChangingState = false;
  if (startButton) startButton->Tappable.MyEnabled = true;
  if (scroller && enabled) scroller->UnlockAllScrolling();
}

// The one place that ties a type to its member object. The routines keep the type and ask here
// again on each pass.
Machine::Event* HauntedHouseSlimeMachine::GetEventFromEventType(EventType type) {
  switch (type) {
    case EventType::None: return nullptr;
    case EventType::SetProgressDialEnabled: return &setProgressDialEvent;
    case EventType::WarningLightSlowBlink: return &warningLightSlowBlinkEvent;
    case EventType::WarningLightFastBlink: return &warningLightFastBlinkEvent;
    case EventType::WarningLightVeryFastBlink: return &warningLightVeryFastBlinkEvent;
    case EventType::WarningLightGlow: return &warningLightGlowEvent;
    case EventType::SetElectricityEnabled: return &setElectricityEvent;
    case EventType::PlayIdleBubbles: return &idleBubblesEvent;
    case EventType::PlayBubbleBurst: return &bubbleBurstEvent;
    case EventType::PlaySlimeSmoke: return &slimeSmokeEvent;
    case EventType::PlayFallingStuff: return &fallingStuffEvent;
    case EventType::RaisePlatform: return &movePlatformEvent;
    case EventType::ShakeCamera: return &shakeCameraEvent;
    case EventType::ForceSlimeTankPetSleepFace: return &forceSlimeTankPetSleepFace;
    case EventType::PlayRumbleSound: return &playRumbleSound;
    case EventType::ActivateSlimeMask: return &activateSlimeMask;
    case EventType::SetProgressDialGlow: return &setProgressDialGlow;
    case EventType::SetElectricityDialGlow: return &setElectricityDialGlow;
    case EventType::SetPowerButtonGlow: return &setPowerButtonGlow;
    case EventType::SetSlimeTankLight: return &setSlimeTankLight;
  }
  // Reached only by a number that no case covers; SetMachineState then skips the event but still
  // waits its duration.
  Log::Error("{} hasn't been properly implemented yet!", static_cast<int32_t>(type));
  return nullptr;
}

// Compares addresses, because the class alone does not tell the type: four warning lights, for
// example, share one class.
Machine::EventType HauntedHouseSlimeMachine::TypeOf(const Event& event) {
  for (EventType type : kAllEvents) {
    if (GetEventFromEventType(type) == &event) return type;
  }
  return EventType::None;
}

// The events

void Machine::DialEvent::Run(bool enabled, bool instantly) {
  // A dial that was never shown at rest rises from now, not from the start of the game.
  if (enabled && !isEnabled) timeEnabled = std::max(timeEnabled, Time::Now());
  // Has to change before the routine starts: UpdateDialRotation ends itself as soon as the flag
  // differs from the direction it serves. That also ends the routine of the opposite direction.
  isEnabled = enabled;
  if (owner) owner->StartRoutine(owner->UpdateDialRotation(owner->TypeOf(*this), enabled, instantly));
}

void Machine::SetElectricityEvent::Run(bool enabled, bool instantly) {
  isEnabled = enabled;
  // An instant switch leaves the extra animators and the sound as they are and only sets the dial.
  if (!instantly) {
    for (const Ref<MeshAnimator>& animator : extraAnimators) {
      if (!animator) continue;
      if (enabled) {
        animator->SetLoop(kLoopForever);
        animator->Play(1);
      } else {
        animator->SetLoop(0);  // It stops at the end of the pass it is in.
      }
    }
    if (enabled && owner) owner->StartRoutine(owner->PlaySoundWhenAppropriate());
  }
  DialEvent::Run(enabled, instantly);
}

void Machine::WarningLightEvent::Run(bool enabled, bool instantly) {
  isEnabled = enabled;
  // A steady light needs no routine, and an instant switch starts none, even for a blinking light:
  // the lamp is just set to its state.
  if (instantly || blinkLength == kSteady) {
    enabled ? Sound.Play() : Sound.Stop();
    if (lamp) lamp->Tappable.SetState(TappableObject::StateOf(enabled));
    return;
  }
  // Switched off, a blinking light stays in its phase for the next light of the show to take over.
  if (enabled && owner) owner->StartRoutine(owner->UpdateBlink(owner->TypeOf(*this)));
}

void Machine::ParticleEvent::Run(bool enabled, bool instantly) {
  // Particles belong to the visible show, so an instant switch neither starts nor stops them.
  if (instantly) return;
  for (const Ref<ParticleSystem>& effect : particles) {
    if (!effect) continue;
    enabled ? effect->Play() : effect->Stop();
  }
}

void Machine::MoveEvent::Run(bool enabled, bool instantly) {
  // Only the sound depends on the show being seen; the platform goes to its place either way.
  if (!instantly) enabled ? SoundOnEnabled.Play() : SoundOnDisabled.Play();
  if (owner) owner->StartRoutine(owner->Move(enabled, instantly));
}

void Machine::CameraShakeEvent::Run(bool enabled, bool instantly) {
  // Switching off does nothing but clear this flag, which FlickerLights reads on its next round.
  isEnabled = enabled;
  if (!enabled || instantly) return;
  if (const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) {
    scroller->CamShakePulse(Magnitude, ShakeDuration, kShakeInterval);
  }
  if (shouldFlickerLights && owner) owner->StartRoutine(owner->FlickerLights());
}

void Machine::SetFacialExpressionEvent::Run(bool enabled, bool /*instantly*/) {
  isEnabled = enabled;
  if (!transformToApplyTo) return;
  // Only pets that are direct children right now are reached; one put there later keeps its own
  // face. Switching off sets Neutral and not the face from before.
  for (const Ref<Node>& child : transformToApplyTo->Children()) {
    const Ref<Pet> pet = child->GetComponent<Pet>();
    if (!pet || !pet->FaceAnimator) continue;
    pet->FaceAnimator->SetExpressionAndStay(enabled ? expression : CharacterExpression::Neutral, false, true);
  }
}

void Machine::PlaySound::Run(bool enabled, bool instantly) {
  if (instantly) return;
  enabled ? Sound.Play() : Sound.Stop();
}

void Machine::ActivateSlimeMask::Run(bool enabled, bool /*instantly*/) {
  Ref<Item> mask;
  if (owner && owner->container) {
    // Inactive items must be searched too: switching off deactivates the mask, and a search of
    // active ones alone could never bring it back. The first mask found is used.
    for (const Ref<Item>& item : owner->container->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
      if (item->HasTag(Tag::SlimeMask)) {
        mask = item;
        break;
      }
    }
  }
  if (mask) mask->node()->SetActive(enabled);
  // The inactive mesh shows only while the machine is off and the mask is still in the container.
  // Once the mask has been taken out, neither is shown.
  if (InactiveSlimeMaskMeshObject) InactiveSlimeMaskMeshObject->SetActive(mask && !enabled);
  // Comes last, after both objects have been switched.
  if (owner) owner->DepthSorting.CalculateBaseThickness();
}

void Machine::SetGlowInTheDark::Run(bool enabled, bool instantly) {
  if (!glow) return;
  // The flicker is only for a light that comes on during a show; going dark is immediate in every
  // case.
  if (!enabled || instantly) {
    glow->SetGlow(enabled);
  } else {
    glow->SetGlowWithFlicker(true, flickerDuration);
  }
}

void Machine::SetSceneLamp::Run(bool enabled, bool instantly) {
  if (Lamp) Lamp->Tappable.SetState(TappableObject::StateOf(enabled), instantly);
}

// The events' routines

Routine HauntedHouseSlimeMachine::UpdateDialRotation(EventType type, bool serving, bool instantly) {
  // Goes on after the dial has arrived, since the flickering and the two time stamps need a new
  // value each frame. It ends only when the event is switched the other way.
  for (;;) {
    auto* event = dynamic_cast<DialEvent*>(GetEventFromEventType(type));
    if (!event || event->isEnabled != serving) co_return;
    const float now = Time::Now();
    if (serving) {
      // For a minToMaxTime of 4 s, 1 s after timeEnabled gives 0.25, which on the way from 90 to
      // -90 is an angle of 45. The small lower limit avoids a division by zero, and the clamp
      // holds the dial at its target.
      const float fraction =
          instantly ? 1 : std::clamp((now - event->timeEnabled) / std::max(event->minToMaxTime, 1e-4f), 0.f, 1.f);
      const float angle = std::lerp(event->startLocalEulerZ, event->targetLocalEulerZ, fraction) +
                          event->flickering.GetRandomValueInRange();
      // Kept with its flicker, so the fall begins at exactly the angle last shown, even when the
      // rise was cut short.
      event->localEulerZWhenLastEnabled = angle;
      if (event->dial) CSTransform::SetLocalEulerAngleZ(event->dial, angle);
      // Moved along each frame, so when the dial is switched off this holds the last moment it was
      // on, and the fall counts from there.
      event->timeDisabled = now;
    } else {
      // A dial last seen at 45 with its rest at 90 stands at 67.5 after half a second of falling.
      const float fraction = instantly ? 1 : std::clamp((now - event->timeDisabled) / kDialFallTime, 0.f, 1.f);
      if (event->dial) {
        CSTransform::SetLocalEulerAngleZ(
            event->dial, std::lerp(event->localEulerZWhenLastEnabled, event->startLocalEulerZ, fraction));
      }
      // The counterpart of timeDisabled: while the dial is off its next rise is kept starting from
      // the present.
      event->timeEnabled = now;
    }
    co_await NextFrame();
  }
}

Routine HauntedHouseSlimeMachine::PlaySoundWhenAppropriate() {
  // The clip must not loop by itself, as this routine repeats it in step with the animation.
  setElectricityEvent.Sound.Parameters.Loop = false;
  while (setElectricityEvent.isEnabled) {
    const List<Ref<MeshAnimator>>& animators = setElectricityEvent.extraAnimators;
    // The first extra animator sets the beat: the sound is played when it shows frame 0. With an
    // empty list or an empty first slot there is no sound.
    if (!animators.Empty() && animators.First() && animators.First()->CurrentFrame == 0) {
      setElectricityEvent.Sound.Play();
    }
    co_await NextFrame();
  }
}

Routine HauntedHouseSlimeMachine::UpdateBlink(EventType type) {
  for (;;) {
    auto* light = dynamic_cast<WarningLightEvent*>(GetEventFromEventType(type));
    // Leaves without touching the lamp, which therefore keeps the phase it was in.
    if (!light || !light->isEnabled) co_return;
    if (light->lamp) {
      // Flips whatever state the lamp has, so a light that takes over a lit lamp starts by putting
      // it out. A blinkLength of 0.5 gives one full cycle per second.
      light->lamp->Tappable.SetState(TappableObject::StateOf(!light->lamp->Tappable.IsOn()));
      light->lamp->Tappable.IsOn() ? light->Sound.Play() : light->Sound.Stop();
    }
    // The lower limit keeps a very short or negative length from flipping the lamp faster than
    // every 0.05 s.
    co_await Seconds{std::max(light->blinkLength, kFlickerStep)};
  }
}

Routine HauntedHouseSlimeMachine::Move(bool towardsTarget, bool instantly) {
  const float startTime = Time::Now();
  // The way always runs between the two fixed heights, not from where the objects stand now.
  const float from = towardsTarget ? movePlatformEvent.startLocalPosY : movePlatformEvent.targetLocalPosY;
  const float to = towardsTarget ? movePlatformEvent.targetLocalPosY : movePlatformEvent.startLocalPosY;
  for (;;) {
    // Left unclamped, because the end test below needs to see when it reaches 1. With a moveTime
    // of 2 s, 0.5 s gives 0.25, and a way from -3 to 1 is then at -2.
    const float progress = instantly ? 1 : (Time::Now() - startTime) / std::max(movePlatformEvent.moveTime, 1e-4f);
    const float height = std::lerp(from, to, std::clamp(progress, 0.f, 1.f));
    for (const Ref<Node>& moved : movePlatformEvent.moveObjects) {
      if (moved) CSTransform::SetLocalY(moved, height);
    }
    // Tested after the heights are set, so the last pass puts the objects exactly on their end
    // height. An instant move is done in this one pass.
    if (progress >= 1) co_return;
    co_await NextFrame();
  }
}

Routine HauntedHouseSlimeMachine::FlickerLights() {
  CameraShakeEvent& shake = shakeCameraEvent;
  for (;;) {
    // Both ways out of the loop use break and not co_return, so that the light level is restored
    // below.
    if (!shake.isEnabled) break;
    co_await Seconds{kFlickerStep};
    const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
    const float strength = scroller ? scroller->GetCurrentShakeMod() : 0;
    if (strength <= 0) break;
    // The chance of a change follows the shake: a strength of 0.5 with a flickerMod of 0.6 allows
    // a flip in about three of ten steps, and fewer as the shake dies down.
    if (Random::Float(0, 1) > strength * shake.flickerMod) continue;
    if (const Ref<SceneLighting> lighting = SceneLighting::Instance()) {
      shake.isLightingOverriden ? lighting->DisableLightLevelOverride()
                                : lighting->EnableLightLevelOverride(shake.flickerLightLevelMin);
    }
    // Remembers which way the next flip goes, and tells RestoreLightLevel whether an override is
    // left to remove.
    shake.isLightingOverriden = !shake.isLightingOverriden;
  }
  RestoreLightLevel();
}

void HauntedHouseSlimeMachine::RestoreLightLevel() {
  // Without an override of its own the shake leaves the lighting alone, so calling this twice does
  // no more than calling it once.
  if (!shakeCameraEvent.isLightingOverriden) return;
  if (const Ref<SceneLighting> lighting = SceneLighting::Instance()) lighting->DisableLightLevelOverride();
  shakeCameraEvent.isLightingOverriden = false;
}
