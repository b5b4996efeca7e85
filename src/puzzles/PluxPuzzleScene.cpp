/*
 * Links the rewards in the holder to their puzzles on the first frame, then gives them out along
 * two paths. Queued characters are checked in LateTick, where the items in their hands are
 * compared with the puzzle lists; an item attached to a combination surface prompts a count of all
 * that are laid out. Both paths move the reward out of the holder, and that parentage is the
 * record of what has been given.
 */
#include "puzzles/PluxPuzzleScene.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/Hand.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "puzzles/CombinationPuzzleItem.h"

DESCRIBE(Plux::PluxPuzzleScene, Behaviour, rewardHolder, allBasePuzzles, subscriptionBoxPuzzles,
         combinationAttachListeners, combinationPuzzles, rewardParticleSystem, rewardSound, finalRewardsAwarded);

namespace Plux {

namespace {

constexpr float kBelowFeet = 0.01f;   ///< Units below the character's origin, so the reward sorts in front.
constexpr float kHappyTime = 1;       ///< Seconds.
constexpr float kParticleDepth = -1;  ///< Local z before the reward.

/// The first pair item under a hand, active ones only.
Ref<BasePuzzleItem> HeldIn(Ref<Hand> hand) {
  return hand ? hand->GetComponentInChildren<BasePuzzleItem>() : Ref<BasePuzzleItem>();
}

// Expects the reward to be at its final position already, since the cast for ground starts from
// there. It is activated first because it has been hidden since LinkRewards.
void Land(Ref<Item> reward) {
  reward->DepthSorting.DetachFromParentDepthSorter();
  reward->node()->SetActive(true);
  reward->BoxCastDown();
}

}  // namespace

PluxPuzzleScene::PluxPuzzleScene() : _puzzleCharacterNames{"Tamsa", "Dorro", "Wiggo", "Brinna"} {}

void PluxPuzzleScene::OnCreate() {
  ActiveScene = this;
  rewardSound.MyTransform = transform();
  for (Ref<VudizSurface> surface : combinationAttachListeners) {
    if (surface) surface->OnAttachPost.Add(this, &PluxPuzzleScene::OnAttachToCombinationArea);
  }
}

void PluxPuzzleScene::OnDeactivate() { ActiveScene = nullptr; }

void PluxPuzzleScene::OnDestroyed() { ActiveScene = nullptr; }

void PluxPuzzleScene::OnFirstFrame() { LinkRewards(); }

/// Rewards that a save put back into the holder come back hidden, and are found there all the same: only a reward
/// that has left the holder has been given.
void PluxPuzzleScene::LinkRewards() {
  if (!rewardHolder) return;
  // Matches by the start of the name, so a node called "Lamp 2" answers to "Lamp". No reward name
  // should therefore begin another's. The loop goes on after a match, so one reward can serve
  // several puzzles.
  const auto claim = [](List<BasePuzzle>& puzzles, Ref<Item> reward) {
    for (BasePuzzle& puzzle : puzzles) {
      if (!reward->node()->Name.starts_with(puzzle.RewardName)) continue;
      puzzle.Reward = reward;
      reward->node()->SetActive(false);
    }
  };
  for (Ref<Item> reward : rewardHolder->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
    claim(allBasePuzzles, reward);
    // Has its own loop because these entries are of another type and are matched by ItemName.
    for (CombinationPuzzle& puzzle : combinationPuzzles) {
      if (!reward->node()->Name.starts_with(puzzle.ItemName)) continue;
      puzzle.Reward = reward;
      reward->node()->SetActive(false);
    }
    claim(subscriptionBoxPuzzles, reward);
  }
}

void PluxPuzzleScene::LateTick() {
  for (Ref<Character> character : charactersToParse) {
    // A queued character may be gone by now. One queued twice is checked twice, but a reward given
    // the first time has left the holder and is passed over.
    if (character) ParseCharacter(character);
  }
  charactersToParse.Clear();
}

void PluxPuzzleScene::TryParseCharacter(Ref<Character> character) {
  if (character && IsPuzzleCharacter(character) && !character->IsOnSideWalk) charactersToParse.Add(character);
}

bool PluxPuzzleScene::IsPuzzleCharacter(Ref<Character> character) const {
  return character && std::ranges::find(_puzzleCharacterNames, character->node()->Name) != _puzzleCharacterNames.end();
}

bool PluxPuzzleScene::IsPuzzleItemAwarded(Ref<Item> item) const {
  // A missing reward or holder counts as awarded, so callers that skip awarded items can use the
  // rest without a null test.
  return !item || !rewardHolder || !item->node()->IsChildOf(rewardHolder->node());
}

void PluxPuzzleScene::ParseCharacter(Ref<Character> character) {
  const Ref<BasePuzzleItem> left = HeldIn(character->LeftHand);
  const Ref<BasePuzzleItem> right = HeldIn(character->RightHand);
  // Two items with the same ID never make a pair. With different ones in the hands, finding both
  // IDs of a puzzle means that each hand holds one of them.
  if (!left || !right || left->ItemID == right->ItemID) return;
  if (!LoopThroughPuzzles(allBasePuzzles, character, left, right))
    LoopThroughPuzzles(subscriptionBoxPuzzles, character, left, right);
}

/// Either hand may hold either item of the pair.
bool PluxPuzzleScene::LoopThroughPuzzles(List<BasePuzzle>& puzzles, Ref<Character> character, Ref<BasePuzzleItem> left,
                                         Ref<BasePuzzleItem> right) {
  // For the pair 3 and 5, left 5 with right 3 passes, while left 5 with right 7 fails on the 3.
  const auto held = [&](BasePuzzleItem::ID id) { return id == left->ItemID || id == right->ItemID; };
  for (BasePuzzle& puzzle : puzzles) {
    if (IsPuzzleItemAwarded(puzzle.Reward) || character->node()->Name != puzzle.CharacterName) continue;
    if (puzzle.ItemIDs.Count() < 2 || !held(puzzle.ItemIDs[0]) || !held(puzzle.ItemIDs[1])) continue;
    PlaceRewardNextToCharacter(character, puzzle.Reward);
    // Stops at the first match, so one check gives at most one reward and the second list is not
    // tried.
    return true;
  }
  return false;
}

void PluxPuzzleScene::PlaceRewardNextToCharacter(Ref<Character> character, Ref<Item> reward) {
  // Leaving the holder is what marks the reward as given; without this step it could be awarded
  // again.
  reward->node()->SetParent(character->node()->Parent());
  reward->node()->SetPosition(character->node()->Position() - Vec3(0, kBelowFeet, 0));
  if (character->FaceAnimator)
    character->FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kHappyTime);
  Land(reward);
  SpawnRewardParticles(reward->node());
  rewardSound.Play();
}

void PluxPuzzleScene::SpawnRewardParticles(Ref<Node> reward) const {
  if (!rewardParticleSystem) return;
  const Ref<Node> particles = Instantiate(rewardParticleSystem, reward->Position(), {1, 0, 0, 0});
  particles->SetParent(reward);
  // Set after the parenting, because the depth is meant relative to the reward.
  CSTransform::SetLocalZ(particles, kParticleDepth);
  if (const Ref<ParticleSystem> system = particles->GetComponent<ParticleSystem>()) system->Play();
}

void PluxPuzzleScene::OnAttachToCombinationArea(Ref<ComponentContainer> container) {
  if (finalRewardsAwarded) return;
  const Ref<Item> item = container.As<Item>();
  // Other items laid on the surfaces do not prompt a count.
  if (!item || !item->GetComponent<CombinationPuzzleItem>()) return;
  // The count runs over all the surfaces together: five items on one and three on another are
  // enough.
  if (CombinationItemsLaidOut() >= NUM_COMBINATION_ITEMS_FOR_REWARD) SpawnFinalRewards();
}

int PluxPuzzleScene::CombinationItemsLaidOut() const {
  int count = 0;
  for (Ref<VudizSurface> surface : combinationAttachListeners) {
    if (surface) count += surface->GetComponentsInChildren<CombinationPuzzleItem>().Count();
  }
  return count;
}

void PluxPuzzleScene::SpawnFinalRewards() {
  // Set before the routines start, so an item attached during their delays does not start them a
  // second time.
  finalRewardsAwarded = true;
  float delay = 0;
  for (int i = 0; i < combinationPuzzles.Count(); ++i) {
    const CombinationPuzzle& puzzle = combinationPuzzles[i];
    if (IsPuzzleItemAwarded(puzzle.Reward)) continue;
    StartRoutine(PlaceCombinationRewardItem(puzzle.Reward, puzzle.SpawnPosition, i, delay));
    // Grows only for rewards that are really placed: if the second of three is already given, the
    // first comes at 0 s and the third at 0.75 s, without a gap.
    delay += DELAY_BETWEEN_FINAL_REWARDS;
  }
}

Routine PluxPuzzleScene::PlaceCombinationRewardItem(Ref<Item> reward, Vec3 position, int puzzle, float delay) {
  co_await Seconds{delay};
  // The reward may have been destroyed during the wait.
  if (!reward) co_return;
  reward->node()->SetParent({});
  reward->node()->SetPosition(position);
  Land(reward);
  SpawnRewardParticles(reward->node());
  combinationPuzzles[puzzle].Sound.Play();
}

}  // namespace Plux
