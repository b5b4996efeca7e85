#pragma once

#include "frame/RangeFloat.h"
#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "tappables/TappableObject.h"

enum class CharacterExpression;
class Container;
class EffectObject;
class GlowInTheDark;
class Item;
class SceneLamp;
namespace engine {
class ParticleSystem;
}

/// The haunted house's slime machine. Its knobs are a lock: while each stands as the solution asks, its door is
/// open. Its power button plays a show of requests, each switching one of its event objects (dials, warning lights,
/// electricity, bubbles, smoke, the platform, a camera shake, the pet's face, the rumble, the slime mask, glows and
/// the tank's lamp) and then waiting. A power button restored from a save plays its show at once and in silence.
class HauntedHouseSlimeMachine : public ComponentContainer {
 public:
  enum class EventType : int32_t {
    None,
    SetProgressDialEnabled,
    WarningLightSlowBlink,
    WarningLightFastBlink,
    WarningLightVeryFastBlink,
    WarningLightGlow,
    SetElectricityEnabled,
    PlayIdleBubbles,
    PlayBubbleBurst,
    PlaySlimeSmoke,
    PlayFallingStuff,
    RaisePlatform,
    ShakeCamera,
    ForceSlimeTankPetSleepFace,
    PlayRumbleSound,
    ActivateSlimeMask,
    SetProgressDialGlow,
    SetElectricityDialGlow,
    SetPowerButtonGlow,
    SetSlimeTankLight,
  };

  struct EventRequest {
    EventType Type = EventType::None;
    bool Enable = false;
    float Duration = 0;  ///< Seconds to wait after it, in a show.
  };

  /// One of the machine's event objects. Its routines run on the machine.
  class Event {
   public:
    Ref<HauntedHouseSlimeMachine> owner;

    virtual ~Event() = default;
    virtual void Run(bool /*enabled*/, bool /*instantly*/) {}
    void SetOwner(Ref<HauntedHouseSlimeMachine> machine) { owner = machine; }
  };

  /// A dial that rises towards its full angle while on, jittering, and falls back in a second while off.
  class DialEvent : public Event {
   public:
    float startLocalEulerZ = 0, targetLocalEulerZ = 0;  ///< Degrees.
    float minToMaxTime = 1;                             ///< Seconds from rest to full.
    RangeFloat flickering;                              ///< Degrees added at random every frame while on.
    Ref<Node> dial;
    bool isEnabled = false;
    float localEulerZWhenLastEnabled = 0;
    float timeEnabled = 0, timeDisabled = 0;

    void Run(bool enabled, bool instantly) override;
  };

  class ProgressDialEvent : public DialEvent {};

  class SetElectricityEvent : public DialEvent {
   public:
    List<Ref<MeshAnimator>> extraAnimators;
    PlayRandomClip Sound;

    void Run(bool enabled, bool instantly) override;
  };

  class WarningLightEvent : public Event {
   public:
    static constexpr float kSteady = -1;

    Ref<SceneLamp> lamp;
    float blinkLength = kSteady;  ///< Seconds a phase; `kSteady` for a steady light.
    PlayRandomClip Sound;
    bool isEnabled = false;

    void Run(bool enabled, bool instantly) override;
  };

  class ParticleEvent : public Event {
   public:
    List<Ref<ParticleSystem>> particles;

    void Run(bool enabled, bool instantly) override;
  };

  class MoveEvent : public Event {
   public:
    List<Ref<Node>> moveObjects;
    float startLocalPosY = 0, targetLocalPosY = 0;
    float moveTime = 1;  ///< Seconds.
    PlayRandomClip SoundOnEnabled, SoundOnDisabled;

    void Run(bool enabled, bool instantly) override;
  };

  class CameraShakeEvent : public Event {
   public:
    float ShakeDuration = 1;  ///< Seconds.
    Vec2 Magnitude;
    bool shouldFlickerLights = false;
    float flickerMod = 1;
    float flickerLightLevelMin = 0;  ///< The light level while flickered.
    bool isEnabled = false;
    bool isLightingOverriden = false;

    void Run(bool enabled, bool instantly) override;
  };

  class SetFacialExpressionEvent : public Event {
   public:
    CharacterExpression expression{};
    Ref<Node> transformToApplyTo;  ///< The pets among its children take the face.
    bool isEnabled = false;

    void Run(bool enabled, bool instantly) override;
  };

  class PlaySound : public Event {
   public:
    PlayRandomClip Sound;

    void Run(bool enabled, bool instantly) override;
  };

  class ActivateSlimeMask : public Event {
   public:
    Ref<Node> InactiveSlimeMaskMeshObject;  ///< Shown in the tank in place of the mask.

    void Run(bool enabled, bool instantly) override;
  };

  class SetGlowInTheDark : public Event {
   public:
    Ref<GlowInTheDark> glow;
    float flickerDuration = 0;  ///< Seconds.

    void Run(bool enabled, bool instantly) override;
  };

  class SetSceneLamp : public Event {
   public:
    Ref<SceneLamp> Lamp;

    void Run(bool enabled, bool instantly) override;
  };

  float forceMoveCameraPosX = 0;  ///< Where the camera goes before an animated turn-on, in world units.
  List<Ref<EffectObject>> knobs;
  List<TappableObject::StateEnum> solutionKnobStates;  ///< One for each knob.
  Ref<EffectObject> door;
  Ref<Item> startButton;
  Ref<ParticleSystem> onFirstTimeSolvePuzzleParticles;  ///< A hint, until the power button is first touched.
  Ref<::Container> container;                           ///< The slime tank.
  ProgressDialEvent setProgressDialEvent;
  WarningLightEvent warningLightSlowBlinkEvent, warningLightFastBlinkEvent, warningLightVeryFastBlinkEvent,
      warningLightGlowEvent;
  SetElectricityEvent setElectricityEvent;
  ParticleEvent idleBubblesEvent, bubbleBurstEvent, slimeSmokeEvent, fallingStuffEvent;
  MoveEvent movePlatformEvent;
  CameraShakeEvent shakeCameraEvent;
  SetFacialExpressionEvent forceSlimeTankPetSleepFace;
  PlaySound playRumbleSound;
  ActivateSlimeMask activateSlimeMask;
  SetGlowInTheDark setProgressDialGlow, setElectricityDialGlow, setPowerButtonGlow;
  SetSceneLamp setSlimeTankLight;
  List<EventRequest> eventsOnTurnedOn;
  List<EventRequest> eventOnTurnedOff;
  bool isChangingState = false;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;
  void ManagedLateTick() override;

  void BeginTurnOn(bool silently, bool remotely);
  void BeginTurnOff(bool silently, bool remotely);
  Routine SetMachineState(bool enabled, bool instantly);
  /// Null for `None`, and with an error for a value that names no event.
  Event* GetEventFromEventType(EventType type);

  // The event objects' routines, each finding its event by type.
  Routine UpdateDialRotation(EventType type, bool serving, bool instantly);
  Routine PlaySoundWhenAppropriate();
  Routine UpdateBlink(EventType type);
  Routine Move(bool towardsTarget, bool instantly);
  Routine FlickerLights();

  /// The type under which this machine holds the event.
  EventType TypeOf(const Event& event);

 private:
  void TakeOwnershipOfEvents();
  void CheckKnobs();
  void RestoreLightLevel();
};
