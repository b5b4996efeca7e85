#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class ItemBeeper;
class SceneLamp;
class TouchInputParser;
struct VTouch;

/// A bank vault's combination lock: three knobs that turn a quarter at each tap, each with a lamp that lights while
/// it points the right way. All three right swing the door open and then the bars; the vault's button closes it.
class BankVaultPuzzle : public ComponentContainer {
 public:
  class SerializableBankVaultPuzzle;

  /// Where a knob points; each tap turns it a quarter clockwise.
  enum class KnobState : int32_t { Up, Right, Down, Left };

  Ref<TouchInputParser> SecretSwitch;  ///< Opens or closes the vault whatever the knobs say.
  Ref<EffectObject> VaultDoor;         ///< Its mover swings it out and back.
  Ref<EffectObject> VaultBars;         ///< Its switch opens them while on.
  Ref<EffectObject> VaultButton;       ///< Its taps close the vault.
  Ref<ItemBeeper> LaserBeeper;         ///< Enabled while the vault is open.
  Ref<SceneLamp> LaserLight;           ///< Enabled while the vault is open.
  Ref<Node> VaultLight0, VaultLight1, VaultLight2;
  Ref<EffectObject> Knob0, Knob1, Knob2;
  KnobState knobSolution0 = KnobState::Up, knobSolution1 = KnobState::Up, knobSolution2 = KnobState::Up;
  PlayRandomClip KnobCorrectSound;
  KnobState knobState0 = KnobState::Up, knobState1 = KnobState::Up, knobState2 = KnobState::Up;

  static constexpr float kKnobTurnTime = 0.5f;  ///< Seconds.

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void OnWillSaveVudiz(bool pauseSaving);
  void TappedKnob0() { TappedKnob(Knob0, knobState0, knobSolution0, VaultLight0); }
  void TappedKnob1() { TappedKnob(Knob1, knobState1, knobSolution1, VaultLight1); }
  void TappedKnob2() { TappedKnob(Knob2, knobState2, knobSolution2, VaultLight2); }
  void TappedKnob(Ref<EffectObject> knob, KnobState& state, KnobState solution, Ref<Node> light);
  void ToggleVaultDoor(const VTouch& touch, bool inside);
  void ToggleVaultDoorOff();
  void OpenVaultDoor();
  void OpenVaultBars();
  Routine CloseVaultBars();
  Routine CloseVaultDoor(bool awaitBars);
  void ResetKnobs();

  bool IsSolved() const;
  bool CanTap() const { return canTap; }

 private:
  bool IsBusy() const;
  bool BarsAreOpen() const;
  void EnableLaser(bool enabled);

  bool canTap = true;
};

class BankVaultPuzzle::SerializableBankVaultPuzzle : public ComponentContainer::SerializableBaseCC {
 public:
  KnobState knobState0 = KnobState::Up, knobState1 = KnobState::Up, knobState2 = KnobState::Up;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
