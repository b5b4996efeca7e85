/*
 * Turns taps on three knobs into a saved combination and, once it matches, runs a fixed sequence:
 * the laser goes on, the door swings out, and the end of that move opens the bars. Closing runs in
 * routines that shut the bars, reset the knobs, shut the door and then turn the laser off. The
 * secret switch and the vault's button enter the same paths without looking at the knobs. While
 * the door or the bars move, calls to open the door or close the vault are dropped.
 */
#include "puzzles/BankVaultPuzzle.h"

#include "engine/animation/Tweens.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ItemBeeper.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

using VaultRecord = BankVaultPuzzle::SerializableBankVaultPuzzle;

DESCRIBE_ENUM(BankVaultPuzzle::KnobState, Up, Right, Down, Left);
DESCRIBE(BankVaultPuzzle, ComponentContainer, SecretSwitch, VaultDoor, VaultBars, VaultButton, LaserBeeper, LaserLight,
         VaultLight0, VaultLight1, VaultLight2, Knob0, Knob1, Knob2, knobSolution0, knobSolution1, knobSolution2,
         KnobCorrectSound, knobState0, knobState1, knobState2);
PERSIST(VaultRecord, ComponentContainer::SerializableBaseCC, SerializableBankVaultPuzzle, knobState0, knobState1,
        knobState2);

namespace {

// Must equal the number of values in `KnobState`, since `Next` wraps by it.
constexpr int kDirections = 4;
constexpr float kQuarterTurn = -90;  ///< Degrees about z: clockwise.

// Relies on the order of the enum: Up is 0, Right -90, Down -180 and Left -270 degrees.
float KnobAngle(BankVaultPuzzle::KnobState state) { return static_cast<float>(state) * kQuarterTurn; }

// Left is 3, and (3 + 1) % 4 leads back to 0, which is Up.
BankVaultPuzzle::KnobState Next(BankVaultPuzzle::KnobState state) {
  return static_cast<BankVaultPuzzle::KnobState>((static_cast<int>(state) + 1) % kDirections);
}

void Show(Ref<Node> light, bool shown) {
  if (light) light->SetActive(shown);
}

}  // namespace

void BankVaultPuzzle::OnCreate() {
  AddParts(KnobCorrectSound);
  ComponentContainer::OnCreate();
}

void BankVaultPuzzle::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add(this, &BankVaultPuzzle::OnWillSaveVudiz);
  if (SecretSwitch) SecretSwitch->OnRelease.Add(this, &BankVaultPuzzle::ToggleVaultDoor);
  if (Knob0) Knob0->StatelessTappable.OnTapped.Add(this, &BankVaultPuzzle::TappedKnob0);
  if (Knob1) Knob1->StatelessTappable.OnTapped.Add(this, &BankVaultPuzzle::TappedKnob1);
  if (Knob2) Knob2->StatelessTappable.OnTapped.Add(this, &BankVaultPuzzle::TappedKnob2);
  if (VaultButton) VaultButton->StatelessTappable.OnTapped.Add(this, &BankVaultPuzzle::ToggleVaultDoorOff);
}

void BankVaultPuzzle::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Remove(this, &BankVaultPuzzle::OnWillSaveVudiz);
  if (SecretSwitch) SecretSwitch->OnRelease.Remove(this, &BankVaultPuzzle::ToggleVaultDoor);
  if (Knob0) Knob0->StatelessTappable.OnTapped.Remove(this, &BankVaultPuzzle::TappedKnob0);
  if (Knob1) Knob1->StatelessTappable.OnTapped.Remove(this, &BankVaultPuzzle::TappedKnob1);
  if (Knob2) Knob2->StatelessTappable.OnTapped.Remove(this, &BankVaultPuzzle::TappedKnob2);
  if (VaultButton) VaultButton->StatelessTappable.OnTapped.Remove(this, &BankVaultPuzzle::ToggleVaultDoorOff);
}

/// The knobs stand as saved; a vault left open keeps its alarm on.
void BankVaultPuzzle::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  const std::array knobs{std::tuple{Knob0, knobState0, knobSolution0, VaultLight0},
                         std::tuple{Knob1, knobState1, knobSolution1, VaultLight1},
                         std::tuple{Knob2, knobState2, knobSolution2, VaultLight2}};
  for (const auto& [knob, state, solution, light] : knobs) {
    if (knob) CSTransform::SetLocalEulerAngleZ(knob->transform(), KnobAngle(state));
    // Lamps are only ever switched on here; one whose knob points wrong stays as the scene has it.
    if (state == solution) Show(light, true);
  }
  EnableLaser(VaultDoor && VaultDoor->Mover.HasMoved);
}

// Ends a closing wherever it stands, perhaps with the bars shut and the door still out.
// `CloseVaultBars` can finish from there.
void BankVaultPuzzle::OnWillSaveVudiz(bool /*pauseSaving*/) { StopCountedRoutines(); }

bool BankVaultPuzzle::IsSolved() const {
  return knobState0 == knobSolution0 && knobState1 == knobSolution1 && knobState2 == knobSolution2;
}

// The state advances at once, while the lamp, the sound and the check for a solution wait until
// the turn is done. `canTap` is shared by the three knobs, so only one is turned by a tap at a
// time.
void BankVaultPuzzle::TappedKnob(Ref<EffectObject> knob, KnobState& state, KnobState solution, Ref<Node> light) {
  if (!canTap || !knob) return;
  state = Next(state);
  canTap = false;
  Vec3 angles = knob->transform()->LocalEulerAngles();
  // Adding to the present angle asks for another quarter clockwise even from Left to Up, where
  // `KnobAngle` would drop from -270 back to 0.
  angles.z += kQuarterTurn;
  // Taken by value for the callback, which runs when the turn ends, after this call has returned.
  const KnobState reached = state;
  Tweens::LocalRotate(knob->transform(), angles, kKnobTurnTime)
      .SetEase(Ease::InOutBack)
      .OnComplete(this, [this, reached, solution, light] {
        canTap = true;
        Show(light, reached == solution);
        if (reached == solution) KnobCorrectSound.Play();
        if (IsSolved()) OpenVaultDoor();
      });
}

// A missing door, missing bars or bars without an animator count as standing still.
bool BankVaultPuzzle::IsBusy() const {
  const bool doorMoving = VaultDoor && VaultDoor->Mover.IsMoving;
  const Ref<MeshAnimator> bars = VaultBars ? VaultBars->Tappable.Animator : Ref<MeshAnimator>();
  return doorMoving || (bars && bars->IsPlaying());
}

bool BankVaultPuzzle::BarsAreOpen() const { return VaultBars && VaultBars->Tappable.IsOn(); }

void BankVaultPuzzle::EnableLaser(bool enabled) {
  if (LaserBeeper) LaserBeeper->SetEnabled(enabled);
  if (LaserLight) LaserLight->SetEnabled(enabled);
}

void BankVaultPuzzle::ToggleVaultDoor(const VTouch& /*touch*/, bool /*inside*/) {
  if (VaultDoor && VaultDoor->Mover.HasMoved) {
    StartCountedRoutine(CloseVaultBars());
  } else {
    OpenVaultDoor();
  }
}

void BankVaultPuzzle::ToggleVaultDoorOff() { StartCountedRoutine(CloseVaultBars()); }

/// An open door is left alone: swinging it shut here would leave the bars open behind it.
void BankVaultPuzzle::OpenVaultDoor() {
  if (!VaultDoor || IsBusy() || VaultDoor->Mover.HasMoved) return;
  EnableLaser(true);
  VaultDoor->Mover.SwitchState();
  // `OpenVaultBars` removes itself when it has run. Otherwise the closing move, which also ends in
  // this event, would open the bars again.
  VaultDoor->Mover.OnMoveFinished.Add(this, &BankVaultPuzzle::OpenVaultBars);
}

void BankVaultPuzzle::OpenVaultBars() {
  // `SwitchState` toggles, so without the test it would shut bars that are already open.
  if (VaultBars && !BarsAreOpen()) VaultBars->Tappable.SwitchState();
  if (VaultDoor) VaultDoor->Mover.OnMoveFinished.Remove(this, &BankVaultPuzzle::OpenVaultBars);
}

/// Closes only what is open, so that a vault left half shut by a save closes all the way, and a shut one stays shut.
Routine BankVaultPuzzle::CloseVaultBars() {
  if (IsBusy()) co_return;
  // Read before the switch changes it; it also tells the next routine whether there is a bar
  // movement to wait for.
  const bool barsOpen = BarsAreOpen();
  if (barsOpen) VaultBars->Tappable.SwitchState();
  // Counted like this routine, so that a save stops both.
  co_await StartCountedRoutine(CloseVaultDoor(barsOpen));
  EnableLaser(false);
}

Routine BankVaultPuzzle::CloseVaultDoor(bool awaitBars) {
  const Ref<MeshAnimator> bars = VaultBars ? VaultBars->Tappable.Animator : Ref<MeshAnimator>();
  if (awaitBars && bars) {
    while (!bars->IsComplete) co_await NextFrame();
  }
  // Comes after the wait for the bars but before the test of the door, so the knobs are reset even
  // if the door is already shut.
  ResetKnobs();
  if (!VaultDoor || !VaultDoor->Mover.HasMoved) co_return;
  VaultDoor->Mover.SwitchState();
  while (VaultDoor && VaultDoor->Mover.IsMoving) co_await NextFrame();
}

void BankVaultPuzzle::ResetKnobs() {
  for (Ref<EffectObject> knob : {Knob0, Knob1, Knob2}) {
    // No rotation at all, which is the pose of `KnobState::Up`, set below.
    if (knob) knob->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  knobState0 = knobState1 = knobState2 = KnobState::Up;
  for (Ref<Node> light : {VaultLight0, VaultLight1, VaultLight2}) Show(light, false);
}

Shared<ComponentContainer::SerializableInternalCC> BankVaultPuzzle::ConstructSerializableObject() {
  return MakeShared<VaultRecord>();
}

VaultRecord::Record VaultRecord::Clone(Record target) const {
  auto copy = GetObjAsType<VaultRecord>(target);
  copy->knobState0 = knobState0;
  copy->knobState1 = knobState1;
  copy->knobState2 = knobState2;
  return SerializableBaseCC::Clone(copy);
}

// A tap changes the state before the knob has turned, so a save in mid-turn keeps the direction it
// is turning to.
void VaultRecord::Save() {
  const auto& puzzle = Live<BankVaultPuzzle>();
  knobState0 = puzzle.knobState0;
  knobState1 = puzzle.knobState1;
  knobState2 = puzzle.knobState2;
  SerializableBaseCC::Save();
}

// Restores the states and turns no knob itself: `OnFirstFrame` sets the angles and lamps from
// them, and so has to run after this.
void VaultRecord::Load() {
  auto& puzzle = Live<BankVaultPuzzle>();
  puzzle.knobState0 = knobState0;
  puzzle.knobState1 = knobState1;
  puzzle.knobState2 = knobState2;
  SerializableBaseCC::Load();
}
