#pragma once

#include <optional>

#include "frame/RangeFloat.h"
#include "tappables/TappableObject.h"

class Item;

/// Wires the prop on its node to others: after a delay, each target follows it by a rule of its own.
class RemoteTapper : public Behaviour {
 public:
  /// What it listens to.
  enum class TapTypeEnum { OnTap, OnStatelessTap, OnStepTap, OnHangObject };
  enum class TapEventType {
    None,
    SetSameAsThis,
    SetOppositeAsThis,
    SetOppositeAsThisWhenThisStateOn,
    SetOppositeOfSelf,  ///< On every touch of the parser.
    SetSameAsThisWhenThisStateOff,
    SetOppositeAsThisWhenThisStateOff,
  };

  struct RemoteTappable {
    Ref<Node> sceneObject;
    TapEventType TapEvent = TapEventType::SetSameAsThis;
  };
  using Targets = List<RemoteTappable>;

  TapTypeEnum Type = TapTypeEnum::OnTap;
  bool PlayEffectsIfAny = true;  ///< Without it, targets switch silently.
  bool AllowTapsCalledSilently = true;
  bool CanTurnOffLocally = true;  ///< Without it, only a remote switch turns the prop off again.
  /// While one is off nothing happens and the prop is locked, unless they may be switched on for the purpose.
  List<Ref<EffectObject>> TappablesRequiredToBeStateOn;
  bool setRequiredTappablesToTrue = false;
  RangeFloat randomDelay;  ///< Seconds.

  /// Each target's node carries the component that its list names. Plain objects are shown and hidden.
  Targets plainObjects, effectObjects, liquidSources, sceneLamps, sceneObjects, glowInTheDarks, discSpots;
  List<Ref<Item>> ObjectSpawnersToTrigger;
  List<Ref<EffectObject>> StatelessTappablesToTap, StepTappablesToTap;

 protected:
  void OnCreate() override;
  void OnActivate() override { Listen(true); }
  void OnFirstFrame() override;
  void OnDeactivate() override { Listen(false); }

 private:
  using State = TappableObject::StateEnum;

  /// A reaction that waits for its time.
  struct Pending {
    bool TakeIfDue();

    std::optional<float> dueTime;
    bool silently = false, remotely = false;
  };

  void Tick() override;
  void LateTick() override;

  bool SupportsType() const;
  void Listen(bool listen);
  void Schedule(Pending& reaction) const;
  void OnTurnedOnDelayed(bool silently, bool remotely);
  void OnTurnedOffDelayed(bool silently, bool remotely);
  void OnHangOnHook(Ref<ComponentContainer>);
  void OnUnhangFromHook(Ref<ComponentContainer>);
  void OnPickDelayed(const VTouch&, bool /*inside*/) { Schedule(pick_); }
  void OnStatelessTappedDelayed() { Schedule(statelessTap_); }
  void OnStepTappedDelayed() { Schedule(stepTap_); }
  void OnStepPickDelayed(const VTouch&, bool /*inside*/) { Schedule(stepTap_); }

  bool PassRequiredTappables();
  void RunDueSwitches();
  void OnSwitched(State state);
  void OnPick();
  void OnStatelessTapped();
  void OnStepTapped();
  void TapThings(State state, bool silently, bool remotely);
  List<Ref<Node>> TargetsWith(const Targets& targets, TapEventType rule, bool remotely) const;

  Ref<ComponentContainer> owner_;
  Ref<TouchInputParser> touchParser_;
  State currentTappableState_ = State::On;
  Pending turnOn_, turnOff_, pick_, statelessTap_, stepTap_;
  bool currentStatelessTappableState_ = false;
  bool shouldLockTouch_ = false;
  bool isStateOnAndCantSetStateOff_ = false;
  bool isRequiredTappableOff_ = false;
};
