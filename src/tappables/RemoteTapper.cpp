/*
 * Passes the switches, taps, picks and hangings of its owner on to lists of targets, each with a
 * rule for what the target does. Listen ties handlers to the events that fit Type. The handlers
 * only note the event and a due time, and Tick plays out what is due, unless a required prop holds
 * it back. Switches and stateless taps go through TapThings, which works out target states from
 * the state passed in, while a pick flips targets from their own state. LateTick then locks or
 * frees the touch parser.
 */
#include "tappables/RemoteTapper.h"

#include "behaviours/GlowInTheDark.h"
#include "food/LiquidSource.h"
#include "machines/DiscSpot.h"
#include "machines/RobotCafePowerController.h"
#include "machines/WashingMachine.h"
#include "objects/Item.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(RemoteTapper::TapTypeEnum, OnTap, OnStatelessTap, OnStepTap, OnHangObject);
DESCRIBE_ENUM(RemoteTapper::TapEventType, None, SetSameAsThis, SetOppositeAsThis, SetOppositeAsThisWhenThisStateOn,
              SetOppositeOfSelf, SetSameAsThisWhenThisStateOff, SetOppositeAsThisWhenThisStateOff);
DESCRIBE(RemoteTapper::RemoteTappable, void, sceneObject, TapEvent);
DESCRIBE(RemoteTapper, Behaviour, Type, PlayEffectsIfAny, AllowTapsCalledSilently, CanTurnOffLocally,
         TappablesRequiredToBeStateOn, setRequiredTappablesToTrue, randomDelay, plainObjects, effectObjects,
         liquidSources, sceneLamps, sceneObjects, glowInTheDarks, discSpots, ObjectSpawnersToTrigger,
         StatelessTappablesToTap, StepTappablesToTap);

namespace {

/// Seconds in which a loaded scene's things return to their hooks.
constexpr float kRehangingTime = 0.1f;

/// The switch of whichever of these the node carries.
template <class... Props>
Ref<TappableObject> SwitchOn(Ref<Node> node) {
  // The fold tries the types in the order given, and the first that the node carries wins; with
  // none of them the result is null.
  Ref<TappableObject> found;
  ((found = !found && node->GetComponent<Props>() ? &node->GetComponent<Props>()->Tappable : found), ...);
  return found;
}

Ref<TappableObject> TargetSwitchOn(Ref<Node> node) {
  // A disc spot names its switch differently from the other props, so it needs a test of its own.
  const Ref<DiscSpot> player = node->GetComponent<DiscSpot>();
  return player ? &player->TappableObject : SwitchOn<EffectObject, SceneLamp, SceneObject>(node);
}

void SetLiquidSource(Ref<Node> node, bool on, bool silently) {
  LiquidSource& source = *node->GetComponent<LiquidSource>();
  on ? source.TurnOn(false, silently, true) : source.TurnOff(silently, true);
}

}  // namespace

void RemoteTapper::OnCreate() {
  const Ref<ComponentContainer> container = GetComponent<ComponentContainer>();
  if (SwitchOn<EffectObject, Item, SceneLamp, WashingMachine>(node()) || container.Is<LiquidSource>() ||
      container.Is<RobotCafePowerController>()) {
    owner_ = container;
  }
  touchParser_ = GetComponent<TouchInputParser>();
  if (!owner_ && !touchParser_) {
    Log::Error(
        "{}'s RemoteTapper's owner couldn't find a valid owner! The currently supported types are:\n- EffectObject,\n- "
        "Item,\n- SceneLamp,\n- LiquidSource,\n- RobotCafePowerController,\n- TouchParser",
        NodeName());
  }
  if (!SupportsType()) {
    Log::Error(
        "{}'s RemoteTapper is using {} as Type, which is not supported by its owner! Please change or implement "
        "support!",
        NodeName(), EnumName(Type));
  }
}

// The answer only leads to a logged error; the tapper goes on with the type it has. A touch parser
// counts by itself only if there is no owner.
bool RemoteTapper::SupportsType() const {
  const bool onlyParser = !owner_ && touchParser_;
  switch (Type) {
    case TapTypeEnum::OnTap: return onlyParser || (owner_ && !owner_.Is<RobotCafePowerController>());
    case TapTypeEnum::OnStatelessTap: return owner_.Is<EffectObject>() || owner_.Is<Item>();
    case TapTypeEnum::OnStepTap: return onlyParser || owner_.Is<EffectObject>();
    case TapTypeEnum::OnHangObject: return owner_.Is<RobotCafePowerController>();
  }
  return false;
}

void RemoteTapper::OnFirstFrame() {
  if (!owner_.Is<RobotCafePowerController>()) return;
  // Children of the node are what hangs on it. The start state is read from them, because hang
  // events just after loading are ignored.
  for (const RemoteTappable& target : glowInTheDarks) {
    target.sceneObject->GetComponent<GlowInTheDark>()->SetGlow(node()->ChildCount() > 0);
  }
}

void RemoteTapper::Listen(bool listen) {
  auto connect = [&](auto& event, auto handler) { listen ? event.Add(this, handler) : event.Remove(this, handler); };
  auto connectSwitch = [&](auto& source) {
    connect(source.OnTurnedOn, &RemoteTapper::OnTurnedOnDelayed);
    connect(source.OnTurnedOff, &RemoteTapper::OnTurnedOffDelayed);
  };
  const Ref<EffectObject> prop = owner_.As<EffectObject>();
  switch (Type) {
    case TapTypeEnum::OnTap:
      if (auto tappable = SwitchOn<EffectObject, Item, SceneLamp, WashingMachine>(node())) connectSwitch(*tappable);
      if (auto source = owner_.As<LiquidSource>()) connectSwitch(*source);
      if (touchParser_) connect(touchParser_->OnPick, &RemoteTapper::OnPickDelayed);
      return;
    case TapTypeEnum::OnStatelessTap:
      if (prop) connect(prop->StatelessTappable.OnTapped, &RemoteTapper::OnStatelessTappedDelayed);
      if (auto item = owner_.As<Item>())
        connect(item->StatelessTappable.OnTapped, &RemoteTapper::OnStatelessTappedDelayed);
      return;
    case TapTypeEnum::OnStepTap:
      if (prop) {
        // A prop without step taps is heard through its stateless taps. Enabled must be the same
        // at adding and at removing for both to reach the same event.
        connect(prop->StepTappable.Enabled ? prop->StepTappable.OnTapped : prop->StatelessTappable.OnTapped,
                &RemoteTapper::OnStepTappedDelayed);
      } else if (touchParser_) {
        connect(touchParser_->OnPick, &RemoteTapper::OnStepPickDelayed);
      }
      return;
    case TapTypeEnum::OnHangObject:
      if (auto socket = owner_.As<RobotCafePowerController>()) {
        connect(socket->OnHangObject, &RemoteTapper::OnHangOnHook);
        connect(socket->OnUnhangObject, &RemoteTapper::OnUnhangFromHook);
      }
      return;
  }
  Log::Error("{} hasn't been properly implemented yet!", EnumName(Type));
}

// Gives true once for each scheduled reaction. Only the due time is cleared, as OnSwitched still
// reads the flags afterwards.
bool RemoteTapper::Pending::TakeIfDue() {
  if (!dueTime || Time::Now() < *dueTime) return false;
  dueTime.reset();
  return true;
}

void RemoteTapper::Schedule(Pending& reaction) const {
  reaction.dueTime = Time::Now() + randomDelay.GetRandomValueInRange();
}

void RemoteTapper::OnTurnedOnDelayed(bool silently, bool remotely) {
  // The state is noted at once though the targets follow later; RunDueSwitches tells from it which
  // switch came last. A second turn-on before the first is due replaces it and draws a new delay.
  currentTappableState_ = State::On;
  turnOn_ = {{}, silently, remotely};
  Schedule(turnOn_);
}

void RemoteTapper::OnTurnedOffDelayed(bool silently, bool remotely) {
  currentTappableState_ = State::Off;
  turnOff_ = {{}, silently, remotely};
  Schedule(turnOff_);
}

void RemoteTapper::OnHangOnHook(Ref<ComponentContainer>) {
  if (Time::SinceSceneLoad() > kRehangingTime) OnTurnedOnDelayed(false, false);
}

void RemoteTapper::OnUnhangFromHook(Ref<ComponentContainer>) {
  if (Time::SinceSceneLoad() > kRehangingTime) OnTurnedOffDelayed(false, false);
}

void RemoteTapper::Tick() {
  isRequiredTappableOff_ = !PassRequiredTappables();
  // Reactions stay scheduled while a required prop holds them back, and those overdue run in the
  // first tick that gets past this check.
  if (isRequiredTappableOff_) return;
  RunDueSwitches();
  if (pick_.TakeIfDue()) OnPick();
  if (statelessTap_.TakeIfDue()) OnStatelessTapped();
  if (stepTap_.TakeIfDue()) OnStepTapped();
}

void RemoteTapper::LateTick() {
  const bool lock = isStateOnAndCantSetStateOff_ || isRequiredTappableOff_;
  if (touchParser_ && std::exchange(shouldLockTouch_, lock) != lock) touchParser_->TouchBusy = lock;
}

bool RemoteTapper::PassRequiredTappables() {
  auto isAudible = [](const Pending& reaction) { return reaction.dueTime && !reaction.silently; };
  for (Ref<EffectObject> required : TappablesRequiredToBeStateOn) {
    if (required->Tappable.IsOn()) continue;
    if (!setRequiredTappablesToTrue) return false;
    // With silent taps allowed the prop is switched on at once, otherwise only when a reaction
    // that isn't silent is pending. Either way the check goes on to the next prop and doesn't
    // fail.
    if (AllowTapsCalledSilently ||
        std::ranges::any_of(std::array{turnOn_, turnOff_, pick_, statelessTap_, stepTap_}, isAudible)) {
      required->Tappable.TurnOn(turnOn_.silently, turnOn_.remotely);
    }
  }
  return true;
}

/// The later switch never overtakes the earlier, or the targets would end up opposite to their owner.
void RemoteTapper::RunDueSwitches() {
  const bool endsOn = currentTappableState_ == State::On;
  Pending& later = endsOn ? turnOn_ : turnOff_;
  Pending& earlier = endsOn ? turnOff_ : turnOn_;
  const bool laterIsDue = later.TakeIfDue();
  // If off is due at 3.0 and the on that followed it is due at 2.0, off is brought forward, and at
  // 2.0 both run, off first.
  if (laterIsDue && earlier.dueTime) earlier.dueTime = Time::Now();
  if (earlier.TakeIfDue()) OnSwitched(TappableObject::StateOf(!endsOn));
  if (laterIsDue) OnSwitched(TappableObject::StateOf(endsOn));
}

void RemoteTapper::OnSwitched(State state) {
  const bool on = state == State::On;
  const Pending event = on ? turnOn_ : turnOff_;
  if (event.silently && !AllowTapsCalledSilently) return;
  // A local turn-on sets the lock and a remote turn-off releases it. A remote turn-on or a local
  // turn-off leaves it as it was.
  if (!CanTurnOffLocally && on != event.remotely) isStateOnAndCantSetStateOff_ = on;
  TapThings(state, event.silently, event.remotely);
}

void RemoteTapper::OnStatelessTapped() {
  // A stateless tap has no on or off, so a flag of its own alternates and stands in for the state.
  currentStatelessTappableState_ = !currentStatelessTappableState_;
  TapThings(TappableObject::StateOf(currentStatelessTappableState_), false, false);
  for (Ref<Item> item : ObjectSpawnersToTrigger) item->SpawnerComponent.SpawnObject();
  for (Ref<EffectObject> prop : StatelessTappablesToTap) prop->StatelessTappable.OnTap();
}

void RemoteTapper::OnStepTapped() {
  for (Ref<EffectObject> prop : StepTappablesToTap) prop->StepTappable.OnTap();
}

/// A remote switch does not go on to targets that would pass it further.
List<Ref<Node>> RemoteTapper::TargetsWith(const Targets& targets, TapEventType rule, bool remotely) const {
  List<Ref<Node>> nodes;
  for (const auto& [node, event] : targets) {
    if (event == rule && node && !(remotely && node->GetComponent<RemoteTapper>())) nodes.Add(node);
  }
  return nodes;
}

void RemoteTapper::TapThings(State state, bool silently, bool remotely) {
  using enum TapEventType;
  silently |= !PlayEffectsIfAny;
  const bool on = state == State::On;
  // The owner's latest state, which can differ from the one passed in: an off that was brought
  // forward runs when the owner is already on, and a stateless tap doesn't change the owner's
  // state.
  const bool ownerIsOn = currentTappableState_ == State::On;
  auto targets = [&](const Targets& list, TapEventType rule) { return TargetsWith(list, rule, remotely); };
  auto set = [&](const Targets& list, TapEventType rule, bool targetOn) {
    for (Ref<Node> node : targets(list, rule)) {
      const Ref<TappableObject> tappable = TargetSwitchOn(node);
      tappable->SetState(TappableObject::StateOf(targetOn), silently, true);
    }
  };
  // When the owner goes off, same-as-this targets go off, those with an opposite rule for the off
  // state go on, and those with one for the on state are left alone. Of the lists handled through
  // here, only the effect objects know the plain opposite.
  auto follow = [&](const Targets& list, bool knowsPlainOpposite) {
    set(list, SetSameAsThis, on);
    if (!ownerIsOn) set(list, SetSameAsThisWhenThisStateOff, on);
    if (knowsPlainOpposite) set(list, SetOppositeAsThis, !on);
    set(list, ownerIsOn ? SetOppositeAsThisWhenThisStateOn : SetOppositeAsThisWhenThisStateOff, !on);
  };

  follow(effectObjects, true);
  for (Ref<Node> node : targets(plainObjects, SetSameAsThis)) node->SetActive(on);
  for (Ref<Node> node : targets(plainObjects, SetOppositeAsThis)) node->SetActive(!on);
  for (Ref<Node> node : targets(liquidSources, SetSameAsThis)) SetLiquidSource(node, on, silently);
  set(sceneLamps, SetSameAsThis, on);
  follow(sceneObjects, false);
  for (Ref<Node> node : targets(glowInTheDarks, SetSameAsThis)) node->GetComponent<GlowInTheDark>()->SetGlow(on);
  follow(discSpots, false);
  // Step tappables have no rule, so they get one tap whichever way the owner was switched.
  OnStepTapped();
}

// A pick carries no state, so each target with the opposite-of-self rule turns to the reverse of
// what it is now, and targets with other rules are not touched. It counts as local, so targets
// that are tappers themselves are flipped too.
void RemoteTapper::OnPick() {
  const bool silently = !PlayEffectsIfAny;
  auto targets = [&](const Targets& list) { return TargetsWith(list, TapEventType::SetOppositeOfSelf, false); };
  auto flip = [&](const Targets& list) {
    for (Ref<Node> node : targets(list)) {
      TargetSwitchOn(node)->SwitchState(silently);
    }
  };

  for (Ref<Node> node : targets(plainObjects)) node->SetActive(!node->IsActiveSelf());
  flip(effectObjects);
  for (Ref<Node> node : targets(liquidSources)) {
    SetLiquidSource(node, !node->GetComponent<LiquidSource>()->IsTurnedOn, silently);
  }
  flip(sceneLamps);
  flip(sceneObjects);
  for (Ref<Node> node : targets(glowInTheDarks)) node->GetComponent<GlowInTheDark>()->ToggleGlow();
  flip(discSpots);
}
