/*
 * Keeps the hair, ears and hat spot of a head in step with the masks on it. While the spot is
 * active, the depth sorter's attach and detach events lead to AddMask and RemoveMask, which count
 * the masks that hide the hair and those that hide the ears. These two counters, not the current
 * mask, decide what shows, so masks can overlap and come off in any order. ReactDelayed updates
 * hair and ears for a new mask and lets the face respond, while a removal updates them at once.
 */
#include "characters/MaskSpot.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/HairSpot.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(MaskSpot, HeadSpot, HatSpotToRaise);

namespace {

constexpr float kMaskCelebrationAfterLoad = 1;  ///< Seconds after a scene load before a mask is celebrated.
constexpr float kMaskSmileSeconds = 1;
constexpr Vec3 kGlassesSparkleOffset{0.75f, 0.2f, -5};

void ShowMaskDrawing(Ref<Node> drawing, bool shown) {
  if (!drawing) return;
  if (auto renderer = drawing->GetComponent<MeshRenderer>()) renderer->SetEnabled(shown);
}

bool NameHas(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void MaskSpot::OnCreate() {
  ComponentContainer::OnCreate();
  MaskArea = GetSafeComponent<CollisionArea>();
  // The resting height, to which the hat spot returns once no mask hides the hair.
  if (HatSpotToRaise) hatspotOriginalY_ = HatSpotToRaise->LocalPosition().y;
}

void MaskSpot::OnActivate() {
  HeadSpot::OnActivate();
  AllMaskSpots.Add(this);
  DepthSorting.OnAttachPost.Add(this, &MaskSpot::AddMask);
  DepthSorting.OnDetachPost.Add(this, &MaskSpot::RemoveMask);
}

void MaskSpot::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  onlyAcceptsBridles = AcceptableTagsBehaviour && AcceptableTagsBehaviour->AcceptableTags.Contains(Tag::Bridle);
}

void MaskSpot::OnDeactivate() {
  HeadSpot::OnDeactivate();
  AllMaskSpots.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &MaskSpot::AddMask);
  DepthSorting.OnDetachPost.Remove(this, &MaskSpot::RemoveMask);
}

void MaskSpot::SetCurrentMask(Ref<Item> mask) {
  currentMask_ = mask;
  if (Ref<Character> character = Wearer()) character->UpdateCurrentMaskID(mask);
}

void MaskSpot::AddMask(Ref<ComponentContainer> object) {
  const Ref<Item> mask = object.As<Item>();
  if (!mask) return;
  if (onlyAcceptsBridles) {
    // Attaching the bridle that is already current skips the swap, so it isn't dropped.
    if (currentMask_ && currentMask_ != mask) SwapBridle(currentMask_);
    SetCurrentMask(mask);
    // Bridles attached in the first second after a scene load, such as those put back by loading,
    // get no sparkle or sound. Nor do those in a scene with "Start" in its name.
    if (Time::SinceSceneLoad() > kMaskCelebrationAfterLoad && !NameHas(Scenes::ActiveName(), "Start")) {
      auto general = ResourcePackageGeneral::Instance();
      Instantiate(general->Pfx_SparkleQuickGold, transform()->Position() - Vec3(0, 0, 5));
      AudioManager::Play(AudioParams::Create(general->Sfx_PartyPopper));
    }
  } else if (!currentMask_) {
    // The first mask on stays the current one; later ones are still counted and placed.
    SetCurrentMask(mask);
  }
  Count(*mask, 1);
  mask->Attachable.SafeAnimate(ItemAnimator::StateEnum::Held);

  // A mask that is still loading is not moved to its pivot here; only the reaction follows, a
  // frame later.
  if (mask->IsLoading()) {
    StartRoutine(ReactNextFrame(mask));
  } else {
    WhileUpright([&] { PlaceMask(mask); });
  }
  // The height is worked out from this spot and not from the hat's present height, so a second
  // mask doesn't lift the hat further. A mask spot at y 0.5 puts the hat spot at 1.7.
  if (hidesHairCounter_ > 0 && HatSpotToRaise)
    CSTransform::SetLocalY(HatSpotToRaise, transform()->LocalPosition().y + HAT_SPOT_RAISE_VALUE);
  const AttachableComponent& attachable = mask->Attachable;
  if (attachable.MaskHideTransform) attachable.MaskHideTransform->SetActive(false);
  ShowMaskDrawing(attachable.MaskShowTransform, true);
}

/// A spot for bridles holds one: the old one falls off.
void MaskSpot::SwapBridle(Ref<Item> bridle) {
  bridle->DepthSorting.DetachFromParentDepthSorter();
  bridle->BoxCastDown();
  if (bridle->Animator) bridle->Animator->Animate(ItemAnimator::StateEnum::Default);
}

void MaskSpot::PlaceMask(Ref<ComponentContainer> object) {
  const Ref<Item> mask = object.As<Item>();
  if (!mask) return;
  const AttachableComponent& attachable = mask->Attachable;
  // Outside play the mask is placed at once, and no reaction follows.
  if (!App::IsPlaying()) {
    SetMaskPositionAndRotationImmediate(mask);
    mask->Attachable.SafeAnimate(ItemAnimator::StateEnum::Held);
    return;
  }
  // Set before the move starts, so that the reaction is in place however soon the move ends.
  mask->PostMoveToPivotAndRotate.Set(this, &MaskSpot::ReactDelayed);
  mask->StartCountedRoutine(mask->MoveToPivotAndRotate(attachable.MaskRotation, attachable.MaskPivotTransform));
  if (mask->TouchParser) mask->TouchParser->ActivateAlternativeArea();
}

void MaskSpot::SetMaskPositionAndRotationImmediate(Ref<Item> mask) {
  PlaceAtOnce(mask, mask->Attachable.MaskRotation, mask->Attachable.MaskPivotTransform);
}

Routine MaskSpot::ReactNextFrame(Ref<PlaysetObject> mask) {
  co_await NextFrame();
  // The mask may have gone during the frame of waiting.
  if (mask) ReactDelayed(mask);
}

void MaskSpot::ReactDelayed(Ref<PlaysetObject> mask) {
  // Comes before the check for a face, so that hair and ears are right on a head without one.
  ShowHairAndEars();
  if (!FaceAnimator) return;
  // The sparkle replaces the smile. In the first second after a load this test fails, and the
  // smile is shown instead.
  if (Time::SinceSceneLoad() > kMaskCelebrationAfterLoad && Owner && NameHas(Owner->node()->Name, "Velmar") &&
      NameHas(mask->node()->Name, "Glasses")) {
    Instantiate(ResourcePackageGeneral::Instance()->Pfx_OneSparkleOnce,
                transform()->Position() + kGlassesSparkleOffset);
  } else {
    FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kMaskSmileSeconds);
  }
}

void MaskSpot::RemoveMask(Ref<ComponentContainer> object) {
  const Ref<Item> mask = object.As<Item>();
  if (!mask) return;
  if (mask == currentMask_) SetCurrentMask(nullptr);
  Count(*mask, -1);
  ShowHairAndEars();
  // The hat comes down only with the last mask that hides the hair; taking off glasses that hide
  // nothing leaves it raised if another mask still covers the hair.
  if (hidesHairCounter_ == 0 && HatSpotToRaise) CSTransform::SetLocalY(HatSpotToRaise, hatspotOriginalY_);
  const AttachableComponent& attachable = mask->Attachable;
  if (attachable.MaskHideTransform) attachable.MaskHideTransform->SetActive(true);
  ShowMaskDrawing(attachable.MaskShowTransform, false);
}

/// What a mask lets show hides nothing: one that shows only the ears hides the hair, and so on.
void MaskSpot::Count(const Item& mask, int step) {
  using enum AttachableComponent::ThingsToShow;
  const AttachableComponent::ThingsToShow shows = mask.Attachable.ShowWhenMaskIsOn;
  // With one mask that shows Ears and one that shows Nothing, the hair counter is 2 and the ears
  // counter 1. Taking off the second leaves 1 and 0, so the ears show again and the hair stays
  // hidden.
  if (shows == Nothing || shows == Ears) hidesHairCounter_ += step;
  if (shows == Nothing || shows == Hair) hidesEarsCounter_ += step;
  // A removal without a matching count, as when a mask comes off after Reset, would leave -1, and
  // the next mask would then fail to hide the hair. Hence the return to 0.
  if (hidesHairCounter_ < 0) {
    Log::Warning("Hair hiding counter is out of sync, something is awry!");
    hidesHairCounter_ = 0;
  }
  if (hidesEarsCounter_ < 0) {
    Log::Warning("Ears hiding counter is out of sync, something is awry!");
    hidesEarsCounter_ = 0;
  }
}

AttachableComponent::ThingsToShow MaskSpot::GetThingsToShowFromCounters() const {
  using enum AttachableComponent::ThingsToShow;
  if (hidesHairCounter_ > 0) return hidesEarsCounter_ > 0 ? Nothing : Ears;
  return hidesEarsCounter_ > 0 ? Hair : Both;
}

void MaskSpot::ShowHairAndEars() const {
  const Ref<Character> character = Wearer();
  if (character && character->FrontHairSpot)
    character->FrontHairSpot->SetHairAndEarsVisibleByMask(GetThingsToShowFromCounters());
}

void MaskSpot::Reset() {
  // Only the counters are cleared: currentMask_ and the masks' own drawings stay as they are.
  hidesHairCounter_ = hidesEarsCounter_ = 0;
  ShowHairAndEars();
  if (HatSpotToRaise) CSTransform::SetLocalY(HatSpotToRaise, hatspotOriginalY_);
}

// Call it while the hat spot is at rest: a raised height taken here would become the one it
// returns to.
void MaskSpot::UpdateHatSpotToRaiseOriginalPosition() {
  if (HatSpotToRaise) hatspotOriginalY_ = HatSpotToRaise->LocalPosition().y;
}
