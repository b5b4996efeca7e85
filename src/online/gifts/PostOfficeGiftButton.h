#pragma once

#include "frame/CountedBehaviour.h"
#include "online/gifts/Gift.h"
#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;
class EffectObject;
class SceneObject;
class TvAnimation;
namespace engine {
class AnimationClip;
class AnimationPlayer;
}  // namespace engine

/// The post office's claim counter: a tap on the lid opens it, and each tap on the claim button then hands out the
/// next waiting gift onto the counter, wrapped, with a clip on the television. The lid shuts when no gift waits.
class PostOfficeGiftButton : public CountedBehaviour {
 public:
  enum class InteractionState { Closed, Open };

  static constexpr const char* GIFT_VIDEO_PATH = "TvAnimations/GiftVideos/GiftSpawn_";
  static constexpr float kGiftOffsetX = -12;  ///< Where a gift lands, from the counter area's origin.
  static constexpr float kClaimCooldown = 2;  ///< Seconds.

  Ref<EffectObject> claimButton, lidButton;
  List<PlayRandomClip> tapSounds;  ///< One for each rarity.
  PlayRandomClip openLidSound, closeLidSound;
  Ref<Node> lidTransform;
  Ref<AnimationPlayer> lidAnimation;
  Ref<AnimationClip> lidAnimationUp, lidAnimationDown;
  Ref<ComponentContainer> spawnOwner;  ///< Gifts stand on it; its collider's height spreads them.
  Ref<TvAnimation> tv;
  Ref<SceneObject> tvSceneObject;  ///< The television's switch.

  InteractionState state = InteractionState::Closed;
  float lidTransformZ = 0;
  float animationCooldown = 0;

  void OpenLid();
  void ReceiveNextGift();
  void CloseLid();
  void InstantiateAndPlaceGift(const Gift& gift);
  /// Throws for a rarity that has no clip.
  static std::string GetGiftVideoPath(Gift::GiftRarity rarity);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;

 private:
  Routine StartCounter();
  void EnableClaimButton(bool enabled);

  bool lidZTaken_ = false;  ///< Until then the lid keeps the depth it was given.
};
