#pragma once

#include <optional>

#include "frame/KeloTemplateReference.h"
#include "puzzles/FishingBehaviour.h"

class Item;

/// A rod that throws its line at a tap. With a lure of its table on the hook a fish bites after a while, wriggles
/// until the next tap, and is reeled in with the bait inside it.
class FishingRodBehaviour : public FishingBehaviour {
 public:
  struct FishingCombination {
    KeloTemplateReference lureTemplate;
    KeloTemplateReference catchTemplate;
  };

  static constexpr int kReelInFollowFrame = 11;  ///< From where the hook follows the reeling in.
  static constexpr float kLongestPause = 1.25f;  ///< Seconds between two wriggles, at most.

  List<FishingCombination> fishingCombinations;  ///< The first that matches counts.
  Ref<MeshAnimator> animator, rippleAnimator;
  Ref<MeshAnimationAsset> DownAnimation, BiteAnimation, UpAnimation, RippleAnimation;
  List<Ref<Node>> downPositions, upPositions;  ///< Of the hook, a frame each.
  Ref<Node> hook;                              ///< The bait hangs under it.
  PlayRandomClip biteSound;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void Tapped() override;

  /// None for no item, or one that is no lure of the table.
  std::optional<KeloTemplateReference> GetFishFromLure(Ref<Item> item) const;
  void ThrowLine();
  void ReelIn();
  void SpawnFish();
  void AdjustHookAndFish();

  bool HasFishWaiting() const { return fish.has_value(); }
  Ref<Item> Lure() const { return lure; }

 private:
  Ref<Item> FirstItemOnHook() const;
  /// Sets its hang point on the hook.
  void HangOnHook(Ref<Item> item) const;
  void FindLureAndFish();
  /// The bait was taken off or is gone: nothing will bite.
  void DropWaitingFish();

  Ref<Item> lure;
  std::optional<KeloTemplateReference> fish;
  float biteCounter = 0, pauseCounter = 0;
};
