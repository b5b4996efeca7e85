/*
 * Holds one character's hair, beard and hair colour and passes them to its CharacterPartHelper.
 * Setup finds and checks the parts, chooses the features and applies them through ChangeHair and
 * ChangeBeard. ChangeColor also remembers what lies under a washable dye, and repeated calls of
 * TryCleanHair bring that back, while ManagedLateTick clears up after a rinse whose particles are
 * gone. Hat and mask have a flag each, so that neither shows hair the other still hides.
 * SerializableHairSpot saves the assets as ids, together with the colours and dye types.
 */
#include "characters/HairSpot.h"

#include <limits>
#include <regex>

#include "characters/Character.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPartHelper.h"
#include "characters/FaceAnimator.h"
#include "characters/HairDyer.h"
#include "creator/AvatarFeatureSet.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "food/LiquidSource.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/VimoDestroyer.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(HairSpot::DyeTypeEnum, None, Real, Washable);
DESCRIBE(HairSpot, ComponentContainer, Hairea, ForbidStubbleHair, FaceAnim, ConnectedHair);
PERSIST(HairSpot::SerializableHairSpot, ComponentContainer::SerializableInternalCC, SerializableHairSpot, HairAssetID,
        BeardAssetID, CurrentColor, PreviousColor, DyeType, PreviousDyeType);

namespace {

constexpr float kHairColorLock = 0.5f;  ///< Seconds after a colour change in which another is refused.
constexpr float kHairReactionSeconds = 2;
constexpr float kHairEffectZ = -3;  ///< Local z of effects on the hair: in front of it.
/// Old saves named some haircuts one number too low.
constexpr int kFirstMisnumberedHair = 77, kLastMisnumberedHair = 80;
constexpr int kLastVersionWithMisnumberedHair = 8;

using Hair = Ref<CharacterFeatureHairAsset>;

Hair FindHair(int id) {
  // Save writes 0 for an empty slot, so 0 is no hair and is not looked up.
  if (id == 0) return nullptr;
  return CharacterFeatureHub::GetSharedInstance()->GetCharacterFeatureAs<CharacterFeatureHairAsset>(id);
}

bool HairNodeIs(Ref<Node> node, std::string_view part) { return node->Name.find(part) != std::string::npos; }

/// The name of the hair with this id, or none when no feature has it.
std::optional<std::string> HairName(int id) {
  if (id == 0) return std::nullopt;
  Ref<CharacterFeatureAsset> feature = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeature(id);
  return feature ? std::optional(feature->Name) : std::nullopt;
}

/// The first number in a haircut's name, as in "Long079".
std::optional<int> HairNumber(const std::string& name) {
  std::smatch digits;
  // The digits are read as a decimal number, so the leading zero does not matter: "Long079" gives
  // 79.
  if (std::regex_search(name, digits, std::regex("\\d+"))) return std::stoi(digits.str());
  Log::Warning("Failed to find index of hair asset: {}", name);
  return std::nullopt;
}

void PlayHairChange(Ref<Node> at) {
  AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_HairChange, at));
}

}  // namespace

void HairSpot::OnActivate() {
  // HairDyer goes through this list, so it finds a spot only while that is active.
  AllHairSpots.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
}

void HairSpot::OnDeactivate() {
  AllHairSpots.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
}

/// Rinse particles follow the head, and once they have died out a new rinse can begin.
void HairSpot::ManagedLateTick() {
  if (rinseParticles_) {
    const Vec3 position = transform()->Position();
    rinseParticles_->SetPosition({position.x, position.y, position.z - 1});
  } else if (rinseSource_) {
    // Until this is cleared, TryCleanHair takes the old rinse as still going on and starts no
    // other.
    rinseSource_ = nullptr;
  }
}

Shared<ComponentContainer::SerializableInternalCC> HairSpot::ConstructSerializableObject() {
  return MakeShared<SerializableHairSpot>();
}

Ref<Character> HairSpot::Wearer() const {
  // Setup provides owner_. Before that the wearer is looked for among the parents, even inactive
  // ones, so that loading can already reach it.
  return owner_ ? owner_ : GetComponentInParent<Character>(Search::IncludeInactive);
}

Ref<CharacterPartHelper> HairSpot::PartHelper() const {
  const Ref<Character> character = Wearer();
  return character ? character->CharacterPartHelper : nullptr;
}

void HairSpot::Setup(Ref<Character> owner) {
  owner_ = owner;
  FindParts();
  CheckParts();
  if (!FaceAnim)
    Log::Warning("{}'s HairSpot is missing it's FaceAnimator. Nothing will break, but maybe the children will be sad.",
                 owner_->node()->Name);
  ChooseFeatures();
  // Only undyed hair takes the natural colour; a dye that was loaded before Setup is kept.
  if (dyeType_ == DyeTypeEnum::None) CurrentColor = GetDefaultColor();
  // The colour waits for the second call, when hair and beard are both in place.
  ChangeHair(hairAsset, false, false);
  ChangeBeard(beardAsset, false, true);
}

void HairSpot::FindParts() {
  // Without connected hair the parts are left as they are, and CheckParts judges those.
  if (ConnectedHair.Empty()) return;
  // Setup may run again, and the renderers would then be listed twice.
  renderers_.Clear();
  frontHairAnimator_ = GetComponent<MeshAnimator>();
  if (auto renderer = GetComponent<MeshRenderer>()) renderers_.Add(renderer);
  for (Ref<Node> hair : ConnectedHair) {
    if (auto renderer = hair->GetComponent<MeshRenderer>()) renderers_.Add(renderer);
    // Names are matched by a part of them. "HairFacialBack" does not contain "HairBack", so the
    // beard's back is not taken for the back hair.
    if (HairNodeIs(hair, "HairBack")) {
      BackHair = hair->GetComponent<ComponentContainer>();
      backHairAnimator_ = hair->GetComponent<MeshAnimator>();
    } else if (HairNodeIs(hair, "HairFacialFront")) {
      beardAnimator_ = hair->GetComponent<MeshAnimator>();
    } else if (HairNodeIs(hair, "HairFacialBack")) {
      backBeardAnimator_ = hair->GetComponent<MeshAnimator>();
    }
  }
}

// Throws before any feature is applied, so that code after Setup can rely on these parts.
// GetFacialHairTransform, for one, uses beardAnimator_ without a check.
void HairSpot::CheckParts() const {
  const std::string& spot = node()->Name;
  const std::string& character = owner_->node()->Name;
  if (renderers_.Empty()) throw ContentError(spot + "'s HairSpot doesn't have any renderers!");
  if (!beardAnimator_) throw ContentError(character + "'s FacialHair is missing it's MeshAnimator!");
  if (!backHairAnimator_) throw ContentError(character + "'s BackHair is missing it's MeshAnimator!");
  if (!backBeardAnimator_) throw ContentError(character + "'s Backbeard is missing it's MeshAnimator!");
  if (!Hairea) throw ContentError(spot + "'s HairSpot is missing its Hairea! A truly hairy situation!");
}

/// A made character wears what its avatar says. Any other keeps what was loaded, or else wears its own.
void HairSpot::ChooseFeatures() {
  if (owner_->IsUserCreated()) {
    if (std::optional<AvatarFeatureSet> avatar = owner_->GetAvatarSaveData()) {
      hairAsset = FindHair(avatar->GetCurrentHairID());
      beardAsset = FindHair(avatar->GetCurrentFacialHairID());
    }
    // Without avatar data the assets stay as they were; the character's own FeatureSet is not used
    // in their place.
    return;
  }
  if (!hairAsset) hairAsset = FindHair(owner_->FeatureSet.HairID);
  if (!beardAsset) beardAsset = FindHair(owner_->FeatureSet.FacialHairID);
}

// An empty `hair` is passed on like any other and leaves the spot without an asset. The character
// is told of a new haircut here, which ChangeBeard does not do for a beard.
void HairSpot::ChangeHair(Ref<CharacterFeatureHairAsset> hair, bool react, bool updateColor) {
  if (Ref<CharacterPartHelper> helper = PartHelper()) helper->SetHair(hair);
  hairAsset = hair;
  if (Ref<Character> character = Wearer()) character->UpdateCurrentHairID(hair);
  FinishChange(react, updateColor);
}

void HairSpot::ChangeBeard(Ref<CharacterFeatureHairAsset> beard, bool react, bool updateColor) {
  if (Ref<CharacterPartHelper> helper = PartHelper()) helper->SetBeard(beard);
  beardAsset = beard;
  FinishChange(react, updateColor);
}

void HairSpot::FinishChange(bool react, bool updateColor) {
  // The callers have stored the new asset by now, so the colour is applied with it in place.
  if (updateColor) UpdateColor();
  if (react) ReactToNewHair();
  DepthSorting.CalculateBaseThickness();
}

void HairSpot::ChangeHairByIndex(HairManager::Style style, int haircutIndex, bool react, bool updateColor) {
  // Bald stands in for stubble before the index is stored, so HaircutIndex holds the haircut that
  // is asked for below.
  if (ForbidStubbleHair && style == HairManager::Style::Short && haircutIndex == STUBBLE_INDEX)
    haircutIndex = BALD_INDEX;
  if (style == HairManager::Style::Beard) {
    BeardIndex = haircutIndex;
  } else {
    HaircutStyle = style;
    HaircutIndex = haircutIndex;
  }

  Ref<CharacterFeatureHub> hub = CharacterFeatureHub::GetSharedInstance();
  Hair hair = hub->GetCharacterFeatureHair(style, haircutIndex);
  if (!hair) {
    Log::Error("{} Hair #{} is null!", EnumName(style), haircutIndex);
    return;
  }
  // The test above knows stubble only by its number among the short haircuts. This one compares
  // the feature itself, and so catches stubble that was reached by another style or index.
  if (ForbidStubbleHair && hair == hub->StubbleHairFeature) hair = hub->BaldHairFeature;
  if (style == HairManager::Style::Beard) {
    ChangeBeard(hair, react, updateColor);
  } else {
    ChangeHair(hair, react, updateColor);
  }
}

void HairSpot::ReactToNewHair() {
  const Ref<Character> character = Wearer();
  if (character && character->FaceAnimator) {
    const auto expression = Random::Value() > 0.5f ? CharacterExpression::Happy : CharacterExpression::Surprised;
    character->FaceAnimator->SetExpressionTemporarily(expression, kHairReactionSeconds);
  }
  PlayHairChange(transform());
}

void HairSpot::ChangeColor(Color color, DyeTypeEnum dyeType, bool react, bool isUpdating) {
  // Without isUpdating, the present colour and a change that comes too soon are both dropped
  // silently: after a change at 10.0, one at 10.4 is refused and one at 10.5 is taken. With
  // isUpdating the present colour can be applied again at any time.
  if (!isUpdating && (color == CurrentColor || Time::Now() - changedHairTime_ < kHairColorLock)) return;
  changedHairTime_ = Time::Now();
  if (color != CurrentColor) {
    // Washable dye keeps the colour from before it, so that rinsing several washable dyes brings that back.
    if (dyeType_ != DyeTypeEnum::Washable) {
      // Example: brown hair dyed washable pink and then washable blue still has brown here,
      // because the second change starts from a washable dye. A real green in between would be
      // kept instead of the brown.
      prevColor_ = CurrentColor;
      previousDyeType_ = dyeType_;
    }
    const Ref<Character> character = Wearer();
    // A washable colour is not reported to the character, as it is meant to go away again.
    if (dyeType == DyeTypeEnum::Real && character) character->UpdateCurrentHairColor(color);
    dyeType_ = dyeType;
  }
  CurrentColor = color;

  if (Ref<CharacterPartHelper> helper = PartHelper()) {
    // Undyed hair and beard each have their own natural colour, while a dye gives both the same
    // one.
    helper->SetFacialHairColor(dyeType != DyeTypeEnum::None ? color : GetDefaultBeardColor());
    helper->SetHairColor(color);
  }
  if (react && FaceAnim) {
    const bool washable = dyeType == DyeTypeEnum::Washable;
    FaceAnim->SetExpressionTemporarily(washable ? CharacterExpression::Surprised : CharacterExpression::Happy,
                                       kHairReactionSeconds);
  }
}

// Changes only what is shown. CurrentColor and the dye types stay as they are, so a tint is not
// saved.
void HairSpot::TintColor(Color color) const {
  if (Ref<CharacterPartHelper> helper = PartHelper()) {
    helper->SetFacialHairColor(color);
    helper->SetHairColor(color);
  }
}

void HairSpot::RevertColor() {
  // Cleared here as well, because ChangeColor returns early when the hair already has its default
  // colour.
  dyeType_ = DyeTypeEnum::None;
  ChangeColor(GetDefaultColor(), DyeTypeEnum::None, true, false);
}

// One part that can be dyed is enough, and ChangeColor then colours hair and beard together.
bool HairSpot::CanBeDyed() const { return (hairAsset && hairAsset->CanDye) || (beardAsset && beardAsset->CanDye); }

Color HairSpot::GetDefaultColor() const {
  const Ref<Character> character = Wearer();
  return character ? Color(character->FeatureSet.HairColor.Color) : Color::White();
}

Color HairSpot::GetDefaultBeardColor() const {
  const Ref<Character> character = Wearer();
  return character ? Color(character->FeatureSet.FacialHairColor.Color) : Color::White();
}

// Meant to be called again and again while the hair may be under water. One call starts the rinse,
// later ones check that the same source still runs and touches the hair, and the first call after
// TIME_TO_CLEAN_DYE ends it: begun at 10.0, it finishes from 12.0 on. Hair that is undyed or has a
// real dye is left alone.
void HairSpot::TryCleanHair() {
  if (dyeType_ != DyeTypeEnum::Washable) return;
  if (!rinseSource_) {
    StartRinse();
  } else if (rinseSource_->IsTurnedOn && rinseSource_->ContainerArea->Touches(Hairea)) {
    if (Time::Now() - rinseStartTime_ >= HairDyer::TIME_TO_CLEAN_DYE) FinishRinse();
  } else {
    StallRinse();
  }
}

void HairSpot::StartRinse() {
  for (Ref<LiquidSource> source : List(LiquidSource::AllLiquidSources)) {
    // Only a source with a ContainerArea is accepted, which is why TryCleanHair can use that area
    // without a check.
    if (!source->IsTurnedOn || !source->ContainerArea || !source->ContainerArea->Touches(Hairea)) continue;
    rinseSource_ = source;
    rinseStartTime_ = Time::Now();
    rinseParticles_ = Instantiate(ResourcePackageGeneral::Instance()->Pfx_HairCleaning, transform()->Position());
  }
}

void HairSpot::FinishRinse() {
  // The earlier dye type goes back with its colour, so a real dye that lay under the washable one
  // counts as real again and does not rinse out.
  ChangeColor(prevColor_, previousDyeType_, true, false);
  Ref<Node> poof = Instantiate(ResourcePackageGeneral::Instance()->Pfx_SparklePoofQuick, transform()->Position());
  if (auto particles = poof->GetComponent<ParticleSystem>())
    particles->StartColor = Color(prevColor_.r, prevColor_.g, prevColor_.b, 1);
  poof->SetParent(transform());
  CSTransform::SetLocalZ(poof, kHairEffectZ);
  PlayHairChange(transform());
  rinseSource_ = nullptr;
  // The member is emptied before the particles are destroyed, so ManagedLateTick does not move
  // them any more. They may have died out already, hence the check.
  if (rinseParticles_) VimoDestroyer::Destroy(std::exchange(rinseParticles_, nullptr));
}

/// The rinse cannot finish any more: its particles die out, and then another may begin.
void HairSpot::StallRinse() {
  // Now minus infinity is never as large as TIME_TO_CLEAN_DYE, so this rinse cannot finish even if
  // the hair gets back under the water.
  rinseStartTime_ = std::numeric_limits<float>::infinity();
  if (!rinseParticles_) return;
  // Without looping the particles end by themselves. Once they are gone, ManagedLateTick forgets
  // the source and TryCleanHair can start afresh.
  for (Ref<ParticleSystem> particles :
       rinseParticles_->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
    particles->Looping = false;
}

void HairSpot::SetHairRenderersEnabled(bool enabled) const {
  // The beard is not in this list, so a hat or mask that hides the hair leaves it showing.
  for (Ref<MeshAnimator> animator : {frontHairAnimator_, backHairAnimator_}) {
    if (!animator) continue;
    if (Ref<MeshRenderer> renderer = animator->GetMeshRenderer()) renderer->SetEnabled(enabled);
  }
}

void HairSpot::SetHairVisibleByHat(bool visible) {
  // While a mask hides the hair, taking a hat off changes only the flag. The hair comes back when
  // the mask goes too, because SetHairAndEarsVisibleByMask reads that flag.
  if (!hairHiddenByMask_) SetHairRenderersEnabled(visible);
  hairHiddenByHat_ = !visible;
}

/// Hair that covers the ears keeps them hidden while it shows.
void HairSpot::SetHairAndEarsVisibleByMask(AttachableComponent::ThingsToShow show) {
  using enum AttachableComponent::ThingsToShow;
  const bool hairShown = show == Hair || show == Both;
  // With Both, hair that HidesEars keeps the ears off. With Ears alone the hair is not shown, so
  // the ears appear whatever the haircut.
  const bool earsShown = (show == Ears || show == Both) && !(hairShown && hairAsset && hairAsset->HidesEars);
  if (!hairHiddenByHat_) SetHairRenderersEnabled(hairShown);
  if (Ref<CharacterPartHelper> helper = PartHelper()) {
    for (Ref<MeshAnimator> ears : {helper->EarsAnimator, helper->EarsAccessoryAnimator}) {
      if (!ears) continue;
      if (Ref<MeshRenderer> renderer = ears->GetMeshRenderer()) renderer->SetEnabled(earsShown);
    }
  }
  hairHiddenByMask_ = !hairShown;
}

void HairSpot::Reset() {
  dyeType_ = previousDyeType_ = DyeTypeEnum::None;
  // ChooseFeatures keeps an asset that is already there, so these must be empty for the next Setup
  // to choose anew.
  hairAsset = beardAsset = nullptr;
  hairHiddenByMask_ = hairHiddenByHat_ = false;
  // Puts the last change far enough back that the lock does not refuse the next colour.
  changedHairTime_ = kLongAgo;
  for (Ref<MeshAnimator> animator : {frontHairAnimator_, backHairAnimator_, beardAnimator_, backBeardAnimator_})
    if (animator) animator->SetAnimation(nullptr);
}

// Needs beardAnimator_, which Setup has checked.
Ref<Node> HairSpot::GetFacialHairTransform() const { return beardAnimator_->transform(); }

Shared<ComponentContainer::SerializableInternalCC> HairSpot::SerializableHairSpot::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableHairSpot>(target);
  // Each saved field is copied by hand, so a new one has to be added here as well as in Save, Load
  // and the PERSIST list.
  copy->HairAssetID = HairAssetID;
  copy->BeardAssetID = BeardAssetID;
  copy->CurrentColor = CurrentColor;
  copy->PreviousColor = PreviousColor;
  copy->DyeType = DyeType;
  copy->PreviousDyeType = PreviousDyeType;
  return SerializableInternalCC::Clone(copy);
}

void HairSpot::SerializableHairSpot::Save() {
  const auto& spot = Live<HairSpot>();
  HairAssetID = spot.hairAsset ? spot.hairAsset->ID : 0;
  BeardAssetID = spot.beardAsset ? spot.beardAsset->ID : 0;
  // Outside play both colours are saved as the wearer's natural one, whatever the spot holds at
  // that moment.
  CurrentColor = App::IsPlaying() ? spot.CurrentColor : spot.GetDefaultColor();
  PreviousColor = App::IsPlaying() ? spot.prevColor_ : spot.GetDefaultColor();
  DyeType = spot.dyeType_;
  PreviousDyeType = spot.previousDyeType_;
  SerializableInternalCC::Save();
}

void HairSpot::SerializableHairSpot::Load() {
  const auto spot = MyCC.As<HairSpot>();
  if (!spot) throw Fault(Extensions::HierarchyName(MyCC->transform()) + " is not a HairSpot!");
  const Hair hair = FindHair(HairAssetID), beard = FindHair(BeardAssetID);
  // The colours and dye types come before the hair, because the two changes below update the
  // colour and must find the loaded values.
  spot->CurrentColor = CurrentColor;
  spot->prevColor_ = PreviousColor;
  spot->dyeType_ = DyeType;
  spot->previousDyeType_ = PreviousDyeType;
  // An id of 0, or one that no feature has, changes nothing here. A later Setup can then fill the
  // gap from the character's own features.
  if (hair) spot->ChangeHair(hair, false, true);
  if (beard) spot->ChangeBeard(beard, false, true);
  SerializableInternalCC::Load();
}

void HairSpot::SerializableHairSpot::Migrate(int fromVersion, Record original, Shared<PlaysetScene> scene,
                                             StateTable& activeState) {
  // `active` is the saved state of the same object that `original` describes. If either is
  // missing, the haircut is not corrected.
  auto active = original ? activeState.GetOr(original->ID()).As<SerializableHairSpot>() : nullptr;
  auto shipped = original.As<SerializableHairSpot>();
  if (fromVersion <= kLastVersionWithMisnumberedHair && active && shipped) {
    const std::optional<std::string> savedName = HairName(active->HairAssetID);
    const std::optional<std::string> shippedName = HairName(shipped->HairAssetID);
    if (savedName && shippedName) {
      const std::optional<int> saved = HairNumber(*savedName);
      if (!saved) return;
      const std::optional<int> shippedNumber = HairNumber(*shippedName);
      if (!shippedNumber) return;
      // Example: a saved "Long078" becomes the shipped "Long079", as the numbers differ by exactly
      // one. A saved 78 beside a shipped 78 or 85 stays, because it does not fit the wrong
      // numbering.
      if (*saved >= kFirstMisnumberedHair && *saved <= kLastMisnumberedHair && *shippedNumber == *saved + 1)
        active->HairAssetID = shipped->HairAssetID;
    }
  }
  SerializableInternalCC::Migrate(fromVersion, original, scene, activeState);
}
