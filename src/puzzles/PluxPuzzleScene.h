#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"
#include "puzzles/BasePuzzle.h"
#include "puzzles/CombinationPuzzle.h"

class Character;
class ComponentContainer;
class VudizSurface;

namespace Plux {

/// The toy lodge's reward puzzle. Four puzzle characters each want a pair of items, one in each hand, and are given
/// their reward at their feet; eight combination items laid together on the combination surfaces bring out the
/// final rewards one after another. Every reward waits in a hidden holder and is given once: one that has left the
/// holder counts as given, after a save too.
class PluxPuzzleScene : public Behaviour {
 public:
  static constexpr int NUM_COMBINATION_ITEMS_FOR_REWARD = 8;
  static constexpr float DELAY_BETWEEN_FINAL_REWARDS = 0.75f;  ///< Seconds.
  static inline Ref<PluxPuzzleScene> ActiveScene;

  Ref<ComponentContainer> rewardHolder;
  List<BasePuzzle> allBasePuzzles;
  List<BasePuzzle> subscriptionBoxPuzzles;  ///< Tried when no puzzle of the first list matched.
  List<Ref<VudizSurface>> combinationAttachListeners;
  List<CombinationPuzzle> combinationPuzzles;
  Ref<Node> rewardParticleSystem;
  PlayRandomClip rewardSound;
  List<Ref<Character>> charactersToParse;
  bool finalRewardsAwarded = false;

  PluxPuzzleScene();

  static bool IsActive() { return static_cast<bool>(ActiveScene); }
  /// Queues a puzzle character that is not on the sidewalk for this frame's check.
  void TryParseCharacter(Ref<Character> character);
  bool IsPuzzleCharacter(Ref<Character> character) const;
  bool IsPuzzleItemAwarded(Ref<::Item> item) const;
  void ParseCharacter(Ref<Character> character);
  bool LoopThroughPuzzles(List<BasePuzzle>& puzzles, Ref<Character> character, Ref<BasePuzzleItem> left,
                          Ref<BasePuzzleItem> right);
  void PlaceRewardNextToCharacter(Ref<Character> character, Ref<::Item> reward);
  void SpawnRewardParticles(Ref<Node> reward) const;
  void OnAttachToCombinationArea(Ref<ComponentContainer> container);
  void SpawnFinalRewards();
  /// `puzzle` is the index of its entry, whose sound it plays.
  Routine PlaceCombinationRewardItem(Ref<::Item> reward, Vec3 position, int puzzle, float delay);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void LateTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void LinkRewards();
  int CombinationItemsLaidOut() const;

  std::array<std::string, 4> _puzzleCharacterNames;
};

}  // namespace Plux
