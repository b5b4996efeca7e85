#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

/// A set of switches by a tree that, all in their right states, switch the tree's own tappables on; any switch changed
/// away switches them off again.
class TreePuzzle : public ComponentContainer {
 public:
  struct PuzzleSwitch {
    Ref<ComponentContainer> SwitchObject;
    TappableObject::StateEnum CorrectState = TappableObject::StateEnum::On;
    Ref<TappableObject> tappableCached;

    /// The first tappable among the switch's parts.
    Ref<TappableObject> GetTappable();
  };

  List<PuzzleSwitch> puzzleSwitches;
  Ref<ComponentContainer> TappableToTrigger;

  void OnFirstFrame() override;
  void UpdateOnOffState();
  bool IsSwitchCorrect(PuzzleSwitch& puzzleSwitch) const;

 private:
  void HandleSwitchToggle(bool /*silently*/, bool /*remotely*/) { UpdateOnOffState(); }
};
