/*
 * Runs the rod as a small state machine: a throw leads from None or Up to Down, a bite to Bite,
 * and reeling in to Up. Taps choose between throwing and reeling in, while Tick notices the end of
 * the throw, counts towards the bite and starts the wriggles. The lure and the fish it brings are
 * looked up once per throw, so Tick has to keep checking that the lure still hangs there.
 * OnFirstFrame rebuilds the pose, and for a line in the water the wait, from the state the rod
 * starts with.
 */
#include "puzzles/FishingRodBehaviour.h"

#include "behaviours/FollowAnimationBehaviour.h"
#include "frame/CSTransform.h"
#include "frame/TemplatePathLookup.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "placement/TouchInputParser.h"

DESCRIBE(FishingRodBehaviour::FishingCombination, void, lureTemplate, catchTemplate);
DESCRIBE(FishingRodBehaviour, FishingBehaviour, fishingCombinations, animator, rippleAnimator, DownAnimation,
         BiteAnimation, UpAnimation, RippleAnimation, downPositions, upPositions, hook, biteSound);

namespace {

// The lookup by the item's ID comes first; the GUID in its save state counts only when that lookup
// gives an empty string.
std::string TemplateOf(const Item& item) {
  std::string guid = TemplatePathLookup::GetGUID(item.MySaveState.MyID);
  return guid.empty() ? item.MySaveState.TemplateGUID : guid;
}

}  // namespace

void FishingRodBehaviour::OnCreate() {
  AddParts(biteSound);
  FishingBehaviour::OnCreate();
}

void FishingRodBehaviour::OnActivate() {
  FishingBehaviour::OnActivate();
  if (rippleAnimator) rippleAnimator->SetAnimation(RippleAnimation);
}

void FishingRodBehaviour::Tapped() {
  // A bite is handled before the animator is asked, so a tap reels in even in the middle of a
  // wriggle. In the other states a tap during a running animation is ignored.
  if (state == FishingState::Bite) {
    ReelIn();
    KillParticle();
    return;
  }
  if (animator->IsPlaying()) return;
  if (state == FishingState::Down) return ReelIn();  // Nothing caught.
  ThrowLine();
}

Ref<Item> FishingRodBehaviour::FirstItemOnHook() const { return hook ? hook->GetComponentInChildren<Item>() : nullptr; }

void FishingRodBehaviour::FindLureAndFish() {
  lure = FirstItemOnHook();
  fish = GetFishFromLure(lure);
  // A fish is on its way: the rod waits for it.
  if (fish && touchParser) touchParser->TouchBusy = true;
}

// Leaves the state alone: Tick sets Down once DownAnimation is complete, and the bite counter runs
// only from then on.
void FishingRodBehaviour::ThrowLine() {
  if (followAnimation) {
    followAnimation->SetPositions(downPositions);
    followAnimation->SetStartFrame(0);
  }
  animator->SetAnimation(DownAnimation);
  animator->PlayFromFrame(0, 1);
  downSound.Play();
  biteDelay = biteDelayRange.GetRandomValueInRange();
  biteCounter = 0;
  FindLureAndFish();
}

void FishingRodBehaviour::ReelIn() {
  if (followAnimation) {
    followAnimation->SetPositions(upPositions);
    followAnimation->SetStartFrame(kReelInFollowFrame);
  }
  // Tick enters Down on a completed DownAnimation, so changing the animation here keeps a rod that
  // is Up from going down again.
  animator->SetAnimation(UpAnimation);
  animator->PlayFromFrame(0, 1);
  upSound.Play();
  if (rippleAnimator) {
    rippleAnimator->Stop();
    rippleAnimator->Jump(0);
  }
  state = FishingState::Up;
}

std::optional<KeloTemplateReference> FishingRodBehaviour::GetFishFromLure(Ref<Item> item) const {
  if (!item) return std::nullopt;
  const std::string guid = TemplateOf(*item);
  for (const FishingCombination& combination : fishingCombinations) {
    if (combination.lureTemplate.KeloTemplateGUID == guid) return combination.catchTemplate;
  }
  return std::nullopt;
}

void FishingRodBehaviour::DropWaitingFish() {
  fish.reset();
  biteCounter = 0;
  if (touchParser) touchParser->TouchBusy = false;
}

void FishingRodBehaviour::Tick() {
  const float dt = Time::Delta();
  if (animator->IsComplete && animator->Animation() == DownAnimation &&
      (state == FishingState::None || state == FishingState::Up)) {
    state = FishingState::Down;
  }
  if (state == FishingState::Down) {
    if (rippleAnimator && !rippleAnimator->IsPlaying()) rippleAnimator->PlayFromFrame(0, 1);
    // The lure can leave the hook during the wait; without this check its fish would still come.
    if (fish && (!lure || !lure->transform()->IsChildOf(hook))) DropWaitingFish();
    if (fish) {
      biteCounter += dt;
      const float landed = DownAnimation ? DownAnimation->Duration() : 0;
      // The counter starts when Tick sets Down, and the length of the throw is added to the delay:
      // with a delay of 2 s and a throw of 1 s it has to pass 3 s.
      if (biteCounter > biteDelay + landed) {
        if (followAnimation) followAnimation->SetStartFrame(-1);
        SpawnFish();
        state = FishingState::Bite;
        biteCounter = 0;
        if (touchParser) touchParser->TouchBusy = false;
      }
    }
  }
  if (state == FishingState::Bite) {
    if (!animator->IsPlaying() && pauseCounter <= 0) {
      animator->SetAnimation(BiteAnimation);
      animator->PlayFromFrame(0, 1);
      biteSound.Play();
      // The pause includes the wriggle itself: for an animation of 2 s the next one starts 2 to
      // 3.25 s after this one.
      pauseCounter = Random::Float(0, kLongestPause) + (BiteAnimation ? BiteAnimation->Duration() : 0);
    }
    pauseCounter -= dt;
  }
}

void FishingRodBehaviour::SpawnFish() {
  if (!fish) return;
  const KeloTemplateReference catchReference = *fish;
  // Used up before the checks below, so one throw brings at most one fish, even when none can be
  // spawned.
  fish.reset();
  const Ref<Node> catchTemplate = catchReference.GetTemplate();
  if (!catchTemplate || !lure) return;
  const Ref<Node> spawned = VimoExtensions::SpawnUniqueAt(catchTemplate, lure->transform()->Position(), {1, 0, 0, 0},
                                                          catchReference.KeloTemplateGUID);
  const Ref<Item> caught = spawned ? spawned->GetComponent<Item>() : nullptr;
  if (!caught) return;
  SpawnParticle();
  caught->DepthSorting.AttachToParentDepthSorter(hook);
  HangOnHook(caught);
  CSTransform::SetLocalEulerAngleZ(caught->transform(), caught->Attachable.HangRotation);
  lure->DepthSorting.AttachToParentDepthSorter(caught->transform());
  lure->node()->SetActive(false);  // It goes along inside the fish.
}

void FishingRodBehaviour::HangOnHook(Ref<Item> item) const {
  const Ref<Node> hang = item->Attachable.HangTransform;
  if (!hang) return CSTransform::SetLocalXAndY(item->transform(), 0, 0);
  Vec3 local = hang->LocalPosition();
  if (item->ScaleComponent.Mirrored) local.x = -local.x;
  // Finds where the hang point now lies as seen from the hook, then shifts the item back by that
  // much. An item at 0, 0 whose hang point lies at 0.2, 1.5 goes to -0.2, -1.5. This needs the
  // item to be a direct child of the hook, as both positions must be in the same space.
  const Vec3 inHook = hook->InverseTransformPoint(item->transform()->TransformPoint(local));
  const Vec3 at = item->transform()->LocalPosition();
  CSTransform::SetLocalXAndY(item->transform(), at.x - inHook.x, at.y - inHook.y);
}

void FishingRodBehaviour::AdjustHookAndFish() {
  if (!upPositions.Empty()) {
    const Vec3 top = upPositions[0]->Position();
    CSTransform::SetXAndY(hook, top.x, top.y);
  }
  if (auto item = FirstItemOnHook()) HangOnHook(item);
}

void FishingRodBehaviour::OnFirstFrame() {
  FishingBehaviour::OnFirstFrame();
  switch (state) {
    case FishingState::Bite:
      AdjustHookAndFish();
      // Tick starts the ripple only while the line is down, so a rod that begins with a bite needs
      // it started here.
      if (rippleAnimator) rippleAnimator->PlayFromFrame(0, 1);
      if (followAnimation) followAnimation->SetStartFrame(-1);
      animator->SetAnimation(BiteAnimation);
      SpawnParticle();
      break;
    case FishingState::Down:
      animator->SetAnimation(DownAnimation);
      // The last frame shows the line already in the water. The wait for a bite starts over with a
      // new random delay.
      animator->Jump(animator->LastIndex());
      biteDelay = biteDelayRange.GetRandomValueInRange();
      biteCounter = 0;
      FindLureAndFish();
      break;
    case FishingState::None:
    case FishingState::Up: break;
  }
}
