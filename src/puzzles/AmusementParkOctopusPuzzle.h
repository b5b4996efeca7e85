#pragma once

#include "persistence/IDcomponent.h"
#include "presentation/sound/AudioParameters.h"
#include "tappables/TappableObject.h"

class ComponentContainer;
class Container;
class Item;
class ShakeBehaviour;

/// The octopus by the pond: it wants one particular thing in each of its pots. Each pot that gets its own thing
/// makes it wriggle, and when every pot has its own, it shakes and opens; take one away and it closes again.
class AmusementParkOctopusPuzzle : public Behaviour {
 public:
  /// The saved identity of a wanted thing, as the scene gives it.
  struct IDComponentRefStruct {
    std::string OriginalScene;
    uint32_t SceneID = 0;

    explicit operator IDcomponent() const { return ToIDcomponent(); }
    IDcomponent ToIDcomponent() const { return IDcomponent(OriginalScene, SceneID); }
  };

  /// A pot, and the thing that belongs in it.
  struct WinCondition {
    Ref<::Container> Container;
    IDComponentRefStruct CorrectItemID;

    bool HasCorrectID(Ref<Item> item) const;
    bool IsFulfilled() const;
  };

  List<WinCondition> winConditions;
  Ref<ComponentContainer> tappableToTrigger;  ///< The octopus: all its switches open and close together.
  Ref<ShakeBehaviour> onProgressShake, onWinShake;
  AudioParameters openSfx, closeSfx, feedbackSfx;

  Ref<AudioParams> openCloseAudioParams;
  Routine turnOnRoutine;
  int winConditionsFulfilledCount = 0;
  bool foundOpen = false;  ///< Solved when the visit began, and open since, without its opening.

  void UpdateOnOffState();
  void HandleAddOrRemoveContents(Ref<ComponentContainer> container);
  Routine TurnOnTappableDelayedRoutine();
  void SetTappableState(TappableObject::StateEnum state, bool silently = false);

 protected:
  void OnFirstFrame() override;

 private:
  Ref<AudioParams> PlayHere(const AudioParameters& sound);
  int CountFulfilled() const;
  void FindAsLeft();
};
