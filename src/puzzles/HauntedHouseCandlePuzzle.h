#pragma once

#include "objects/ComponentContainer.h"
#include "objects/Tag.h"

class EffectObject;
class Hook;
namespace engine {
class ParticleSystem;
}

/// A row of hooks, each with its candle: a thing with the hook's tag hung on it lights the candle, and with every
/// candle lit the success object (a hidden passage) opens with a puff. It keeps nothing of its own in a save: the
/// hooks, the candles and the passage keep theirs.
class HauntedHouseCandlePuzzle : public ComponentContainer {
 public:
  class CandleHookPair {
   public:
    Ref<::Hook> Hook;
    Ref<EffectObject> Candle;  ///< On while the hook holds a matching thing.
    ::Tag Tag{};
    bool HasMatchingHungObject = false;

    bool ObjectMatchesRequirements(Ref<ComponentContainer> object) const;
    void OnHangObject(Ref<ComponentContainer> object);
    void OnUnhangObject(Ref<ComponentContainer> object);
    /// The hook's events reach the pair through its puzzle, which they lapse with.
    void OnEnabled(Ref<HauntedHouseCandlePuzzle> puzzle);
    void OnDisabled();

   private:
    Action<Ref<ComponentContainer>> onHang_, onUnhang_;
  };

  List<CandleHookPair> candleHookPairs;
  Ref<EffectObject> objectToTapOnSuccess;  ///< On while the puzzle is solved.
  Ref<ParticleSystem> particlesOnSuccess;
  Ref<Node> smokePuffTransform;
  float onSuccessScrollPosX = 0;  ///< Where the camera goes first, in world units.
  /// Off, or none: the camera moves to the success object before it opens. On: it opens at once.
  Ref<EffectObject> activationSwitch;
  bool wasPuzzleComplete = false, isPuzzleComplete = false;

  void UpdateSuccessState();
  void OnCameraMoveFinishedWhenUnlocked();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void ShowSuccess();
};
