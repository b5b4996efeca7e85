/*
 * Runs the course of illnesses on one character or pet. ApplyDisease adds entries copied from a
 * fixed table, while ApplyCure only marks them; LateTick later removes the marked ones, blends the
 * skin colour and moves the body into or out of its sick look. Particles appear once that slope is
 * complete. The list of current diseases is the shared state: colour, head tremble, particles and
 * saved tags are all derived from it. OnCreate must have found an owner, and
 * SetupCharacterSpecifics must have noted a character's head, before the head can move.
 */
#include "characters/HealthComponent.h"

#include <stdexcept>

#include "behaviours/ParticleEmitEvent.h"
#include "characters/BodyPartsCache.h"
#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/ClothingSpot.h"
#include "characters/FaceAnimator.h"
#include "characters/HealthManager.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Mouth.h"
#include "objects/VimoDestroyer.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"

DESCRIBE(HealthComponent, KeloComponent);
PERSIST(HealthComponent::SerializableHealthComponent, void, SerializableHealthComponent, CurrentDiseaseTags);

namespace {

using Vimo::Tag;
using BodyParts = HealthComponent::BodyParts;

constexpr float kHeadShakeMultiplier = 0.02f;
constexpr float kHeadOffsetSick = -0.2f;
constexpr float kSlopeTime = 1;  // Seconds, for the slope and for the colour blend.
constexpr float kPetParticleScale = 0.75f;
constexpr Color kClear{0, 0, 0, 0};

// Both ends are included, so the checks built on this depend on the numeric order of the tags.
bool IsBetween(Tag tag, Tag first, Tag last) { return tag >= first && tag <= last; }

void PlayUnplaced(Ref<SoundClip> clip) {
  if (clip) AudioManager::Play(AudioParams::Create(clip), false, false);
}

/// The error for a body part that the health component has no place for.
std::string UnsupportedPart(BodyParts part, std::string_view why) { return EnumName(part) + std::string(why); }

}  // namespace

DESCRIBE_ENUM(HealthComponent::BodyParts, Body, Face, Mouth, BackClothes, Butt, Nose, HeadPivot);

// Tags and their kinds.

Tag HealthComponent::GetRandomOrdinaryDisease() {
  return static_cast<Tag>(static_cast<int>(Tag::Disease1) + Random::Int(0, 4));
}

bool HealthComponent::IsDisease(Tag tag) { return IsBetween(tag, Tag::Disease1, Tag::Disease7); }

bool HealthComponent::IsCure(Tag tag) { return IsBetween(tag, Tag::Cure1, Tag::CureAllDiseases); }

// An empty reference counts as having no disease.
bool HealthComponent::AnyIsDisease(Ref<Vimo::TagBehaviour> tags) {
  return tags && tags->Tags.FindIndex(IsDisease) >= 0;
}

// Pairs tags by their distance from the first of their kind: Cure3 lies as far from Cure1 as
// Disease3 from Disease1, so they match. CureAllDiseases is not handled here; ApplyCure tests for
// it separately.
bool HealthComponent::CureTagMatchesDiseaseTag(Tag cure, Tag disease) {
  return IsBetween(cure, Tag::Cure1, Tag::Cure7) && IsDisease(disease) &&
         static_cast<int>(cure) - static_cast<int>(Tag::Cure1) ==
             static_cast<int>(disease) - static_cast<int>(Tag::Disease1);
}

const List<HealthComponent::Disease>& HealthComponent::AllDiseases() {
  // Built once, on the first call, so HealthManager and the resource package must exist by then.
  // The colours are copied, so changing them in HealthManager later does not alter the table.
  static const List<Disease> diseases = [] {
    const HealthManager& colors = *HealthManager::Instance;
    const ResourcePackageGeneral& effects = *ResourcePackageGeneral::Instance();
    using enum BodyParts;
    // The two body parts in a row are the node that the particles hang from and the place where
    // they start. They may differ: the sixth disease hangs from the back clothes but sits at the
    // butt.
    return List<Disease>{
        {Tag::Disease1, colors.SkinColor_Disease1, false, effects.Pfx_Disease1, HeadPivot, Face},
        {Tag::Disease2, colors.SkinColor_Disease2, false, effects.Pfx_Disease2, HeadPivot, Face},
        {Tag::Disease3, colors.SkinColor_Disease3, false, effects.Pfx_Disease3, Nose, Nose},
        {Tag::Disease4, colors.SkinColor_Disease4, true, effects.Pfx_Disease4, Body, Mouth},
        {Tag::Disease5, colors.SkinColor_Disease5, false, effects.Pfx_Disease5, HeadPivot, Mouth},
        {Tag::Disease6, colors.SkinColor_Disease6, false, effects.Pfx_Disease6, BackClothes, Butt},
        {Tag::Disease7, colors.SkinColor_Disease7, false, effects.Pfx_Disease7, HeadPivot, Face},
        // Spicy food flushes the face as the first disease does.
        {Tag::SpicyFood, colors.SkinColor_Disease1, false, effects.Pfx_SpicySweat, HeadPivot, Mouth},
    };
  }();
  return diseases;
}

// Life.

void HealthComponent::OnCreate(Ref<ComponentContainer> container) {
  if (auto character = container.As<Character>()) {
    owner_ = character;
  } else {
    auto pet = container.As<Pet>();
    if (!pet || !pet->BodyParts) {
      // With neither owner set, enabled_ is what keeps the other methods from acting, and the base
      // class is not told of the container.
      enabled_ = false;
      return;
    }
    ownerPet_ = pet;
  }
  KeloComponent::OnCreate(container);
}

// Call this while the head is at rest, since its position now becomes the one that recovery
// returns to. For a character that lowers its head, a resting y of 1 gives a sick y of 0.8.
void HealthComponent::SetupCharacterSpecifics() {
  if (!enabled_ || !owner_) return;
  head_ = owner_->GetHead();
  headPosOriginal_ = XY(head_->LocalPosition());
  headPosSick_ = headPosOriginal_;
  if (owner_->LowersHeadWhenSick) headPosSick_.y += kHeadOffsetSick;
}

Ref<FaceAnimator> HealthComponent::Face() const {
  if (owner_) return owner_->FaceAnimator;
  return ownerPet_ ? ownerPet_->FaceAnimator : Ref<FaceAnimator>();
}

// Falling ill and getting well.

void HealthComponent::AddHealthState(Tag tag, bool silently) {
  if (!enabled_ || !IsBetween(tag, Tag::Disease1, Tag::CureAllDiseases)) return;
  // A disease is not added twice through here. One that is cured but still waiting for removal
  // also counts as present.
  if (currentDiseases_.FindIndex([tag](const Disease& disease) { return disease.ID == tag; }) >= 0) return;
  if (IsCure(tag)) {
    ApplyCure(tag, silently);
  } else {
    ApplyDisease(tag, silently);
  }
}

void HealthComponent::ApplyDisease(Tag tag, bool silently) {
  if (!enabled_) return;
  const List<Disease>& table = AllDiseases();
  const int row = table.FindIndex([tag](const Disease& disease) { return disease.ID == tag; });
  if (row >= 0) {
    const Disease& source = table[row];
    // Only the table's columns are copied. Particle references and the removal mark start out
    // empty, so each owner has its own and the shared table stays unchanged.
    currentDiseases_.Add({source.ID, source.SkinColor, source.VibrateHead, source.ParticleTemplate,
                          source.BodyPartParent, source.BodyPartPosition});
  }
  if (!silently) PlayUnplaced(ResourcePackageGeneral::Instance()->Sfx_DiseaseInfect);
  if (Ref<FaceAnimator> face = Face()) face->SetExpressionAndStay(CharacterExpression::Sick, false, true);
  UpdateCurrentDiseaseColor();
  // Already looking ill, it shows a new disease at once.
  if (isSlopingLimbs_ && slopingProgress_ == 1 && !currentDiseases_.Empty()) SpawnParticles(currentDiseases_.Last());
  // Set only after the test above. A healthy body also rests at progress 1, so with the flag set
  // earlier a first disease would show its particles before the slope.
  isSlopingLimbs_ = true;
  // Only the first disease starts the slope. One added during it leaves the progress alone and
  // gets its particles with the others at the end.
  if (currentDiseases_.Count() == 1) slopingProgress_ = 0;
}

void HealthComponent::ApplyCure(Tag tag, bool silently) {
  if (!enabled_) return;
  for (Disease& disease : currentDiseases_) {
    // Marking leaves the list intact, so IsSick remains true until LateTick has removed the entry.
    if (tag == Tag::CureAllDiseases || CureTagMatchesDiseaseTag(tag, disease.ID)) disease.MarkedForRemoval = true;
  }
  if (!silently && !currentDiseases_.Empty()) PlayUnplaced(ResourcePackageGeneral::Instance()->Sfx_DiseaseCure);
}

void HealthComponent::TryAddingFoodEffects(Tag tag, float cureTime, bool silently) {
  if (tag != Tag::SpicyFood || !enabled_) return;
  ApplyDisease(Tag::SpicyFood, silently);
  // Eating again restarts the countdown. A time of 0 or less starts none, as LateTick counts only
  // above 0.
  cureTimer_ = cureTime;
  PlayUnplaced(ResourcePackageGeneral::Instance()->Sfx_SpicyFood);
}

void HealthComponent::LateTick() {
  // The timer comes before the removal, so diseases it cures are already handled in the same
  // frame. The cure is silent.
  if (cureTimer_ > 0) {
    cureTimer_ -= Time::Delta();
    if (cureTimer_ <= 0) ApplyCure(Tag::CureAllDiseases, true);
  }
  if (RemoveCuredDiseases()) {
    UpdateCurrentDiseaseColor();
    if (currentDiseases_.Empty()) Recover();
  }
  // UpdateCurrentDiseaseColor sets this progress back to 0, which starts a new blend lasting
  // kSlopeTime.
  if (diseaseColorProgress_ < 1) {
    diseaseColorProgress_ = Clamp01(diseaseColorProgress_ + Time::Delta() / kSlopeTime);
    SetBodyColor(Lerp(oldDiseaseColor_, currentDiseaseColor_, diseaseColorProgress_));
  }
  Slope();
  // A change of direction restarts the slope. When Recover clears the flag at progress 1, Slope
  // has nothing to move in that frame; the reset here lets the way back begin in the next one. The
  // comparison needs the old flag, so that is updated last.
  if (isSlopingLimbs_ != oldIsSlopingLimbs_) slopingProgress_ = 0;
  oldIsSlopingLimbs_ = isSlopingLimbs_;
}

/// A cured disease goes once its particles have died out, unless it is the last one.
bool HealthComponent::RemoveCuredDiseases() {
  bool removedAny = false;
  // The index advances only past entries that stay, because RemoveAt moves the next one into the
  // current place.
  for (int i = 0; i < currentDiseases_.Count();) {
    Disease& disease = currentDiseases_[i];
    if (!disease.MarkedForRemoval) {
      ++i;
      continue;
    }
    bool lingers = false;
    for (Ref<ParticleSystem> particles : disease.SpawnedParticles) {
      if (!particles) continue;
      particles->Stop();
      // The count is read afresh for each disease. If two are cured and the first has no living
      // particles left, it is removed, the count drops to 1, and the second goes in the same pass
      // even if its particles are alive.
      if (particles->IsAlive() && currentDiseases_.Count() > 1) lingers = true;
    }
    if (lingers) {
      ++i;
      continue;
    }
    if (disease.ParticleRoot) VimoDestroyer::Destroy(disease.ParticleRoot->node());
    currentDiseases_.RemoveAt(i);
    removedAny = true;
  }
  return removedAny;
}

void HealthComponent::Recover() {
  // The progress is not touched here; LateTick notices the changed flag and restarts it.
  isSlopingLimbs_ = false;
  if (Ref<FaceAnimator> face = Face()) {
    face->DefaultExpression = CharacterExpression::Neutral;
    face->SetExpressionTemporarily(CharacterExpression::Happy, 2, false);
  }
}

void HealthComponent::Slope() {
  // At full progress there is no slope to move, so the head is free to tremble.
  if (slopingProgress_ >= 1) {
    TrembleHead();
    return;
  }
  slopingProgress_ = Clamp01(slopingProgress_ + Time::Delta() / kSlopeTime);
  // The progress runs from 0 to 1 in both directions and is turned round for recovery. At 0.25 the
  // body is a quarter sick when falling ill, but still three quarters sick when getting well.
  const float way = isSlopingLimbs_ ? slopingProgress_ : 1 - slopingProgress_;
  SetBodyFloat(way);
  if (owner_ && head_) {
    Vec3 position = head_->LocalPosition();
    // With a sick position 0.2 lower, a quarter of the way lowers the head by 0.05.
    position.y = Lerp(headPosOriginal_.y, headPosSick_.y, way);
    head_->SetLocalPosition(position);
  }
  // The exact comparison works because Clamp01 ends at exactly 1. The early return above then
  // keeps this from running again until the progress is reset.
  if (isSlopingLimbs_ && slopingProgress_ == 1) {
    for (Disease& disease : currentDiseases_) SpawnParticles(disease);
  }
}

void HealthComponent::TrembleHead() const {
  if (!owner_ || !head_ || !isSlopingLimbs_) return;
  // One disease that vibrates the head is enough, and a cured one counts until it is removed.
  if (currentDiseases_.FindIndex([](const Disease& disease) { return disease.VibrateHead; }) < 0) return;
  // Each offset starts from the fixed sick position, not from the last shaken one, so the head
  // cannot drift away. It stays within 0.02 of that position.
  const Vec2 shaken = headPosSick_ + Random::InsideUnitCircle() * kHeadShakeMultiplier;
  head_->SetLocalPosition({shaken.x, shaken.y, head_->LocalPosition().z});
}

void HealthComponent::UpdateCurrentDiseaseColor() {
  if (!enabled_) return;
  oldDiseaseColor_ = currentDiseaseColor_;
  if (currentDiseases_.Empty()) {
    currentDiseaseColor_ = kClear;
  } else {
    // Each later disease weighs as much as all before it.
    currentDiseaseColor_ = currentDiseases_.First().SkinColor;
    for (int i = 1; i < currentDiseases_.Count(); ++i) {
      // With the default colours of the first three diseases in order, red goes from 0.95 to 0.75
      // and then 0.85. The weights are a quarter, a quarter and a half, so the order of infection
      // affects the result.
      currentDiseaseColor_ = (currentDiseaseColor_ + currentDiseases_[i].SkinColor) * 0.5f;
    }
  }
  diseaseColorProgress_ = 0;
}

void HealthComponent::SetBodyColor(Color color) const {
  if (owner_) {
    owner_->SetBodyShaderColor(color, SkinHelper::ColorTypeEnum::DiseaseColor);
  } else if (ownerPet_) {
    ownerPet_->SetBodyShaderColor(color, SkinHelper::ColorTypeEnum::DiseaseColor);
  }
}

void HealthComponent::SetBodyFloat(float value) const {
  if (owner_) {
    owner_->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DiseaseColor, value);
  } else if (ownerPet_) {
    ownerPet_->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DiseaseColor, SkinHelper::FloatPurposeEnum::Gradient,
                                  value);
  }
}

// Leaving play and loading.

void HealthComponent::ResetCharacterChanges() {
  if (owner_ && head_) {
    Vec3 position = head_->LocalPosition();
    position.y = headPosOriginal_.y;
    head_->SetLocalPosition(position);
  }
  // Progress 1 means that no slope is under way.
  slopingProgress_ = 1;
  for (const Disease& disease : currentDiseases_) {
    if (!disease.ParticleRoot) continue;
    for (Ref<ParticleEmitEvent> emitter : disease.ParticleRoot->GetComponentsInChildren<ParticleEmitEvent>()) {
      emitter->EmitSound.Stop();
    }
    VimoDestroyer::Destroy(disease.ParticleRoot->node());
  }
  currentDiseases_.Clear();
}

void HealthComponent::LoadDiseases() {
  if (!enabled_) return;
  for (Disease& disease : currentDiseases_) {
    // The save holds tags but no remaining time, so spicy food could not wear off by its timer
    // after loading. It is marked for removal instead.
    if (disease.ID == Tag::SpicyFood) disease.MarkedForRemoval = true;
  }
  // A countdown from before loading would otherwise cure the loaded diseases.
  cureTimer_ = 0;
  if (!currentDiseases_.Empty()) {
    isSlopingLimbs_ = true;
    slopingProgress_ = 0.99f;  // The next late frame completes the slope, and shows the particles.
  } else {
    // Written directly because Slope leaves the gradient alone at progress 1.
    SetBodyColor(kClear);
    SetBodyFloat(0);
    slopingProgress_ = 1;
  }
}

void HealthComponent::SerializableHealthComponent::Save(const HealthComponent& health) {
  CurrentDiseaseTags.Clear();
  for (const Disease& disease : health.currentDiseases_) CurrentDiseaseTags.Add(disease.ID);
}

void HealthComponent::SerializableHealthComponent::Load(HealthComponent& health) const {
  // The cure must come first, as it marks whatever is in the list and would mark the loaded
  // diseases too. They are added with ApplyDisease because AddHealthState would skip a tag whose
  // old entry still awaits removal.
  health.ApplyCure(Tag::CureAllDiseases, false);
  for (Tag tag : CurrentDiseaseTags) health.ApplyDisease(tag, true);
  health.LoadDiseases();
}

// The body.

Ref<Node> HealthComponent::GetBodyPart(BodyParts part) const {
  if (ownerPet_) {
    // A pet's body has no head pivot: what hangs from the head hangs from its face.
    const BodyPartsCache& parts = *ownerPet_->BodyParts;
    switch (part) {
      case BodyParts::Body: return parts.Body;
      case BodyParts::Face:
      case BodyParts::HeadPivot: return parts.Face;
      case BodyParts::Mouth: return parts.Mouth;
      case BodyParts::BackClothes: return parts.BackClothes;
      case BodyParts::Butt: return parts.Butt;
      case BodyParts::Nose: return parts.Nose;
    }
    throw std::logic_error(UnsupportedPart(part, " hasn't been properly implemented yet!"));
  }
  const Character& character = *owner_;
  switch (part) {
    case BodyParts::Body: return character.MyClothingSpot->node();
    case BodyParts::Face: return character.FaceAnimator->node();
    case BodyParts::Mouth: return character.MyMouth->node();
    case BodyParts::BackClothes: return character.CharacterPartHelper->ShirtBackAnimator->node();
    case BodyParts::Nose: return character.CharacterPartHelper->NoseAnimator->node();
    case BodyParts::HeadPivot: return character.CharacterPartHelper->HeadAnimator->transform()->Parent();
    default: break;
  }
  throw std::logic_error(UnsupportedPart(part, " hasn't been properly implemented yet or doesn't have a transform!"));
}

Vec3 HealthComponent::GetBodyPartPosition(BodyParts part) const {
  if (owner_) {
    // HeadPivot is the last enumerator, so only a value outside the enum gets past it.
    if (part > BodyParts::HeadPivot)
      throw std::logic_error(UnsupportedPart(part, " hasn't been properly implemented yet!"));
    if (part == BodyParts::Butt) {
      const CollisionArea& seat = *owner_->SitDetectionArea;
      // The point lies half the area's height above its centre: a centre at y 1 and a height of
      // 0.6 give 1.3.
      const Vec2 center = seat.GetVudizCenter() + Vec2{0, seat.GetLocalSize().y / 2};
      return {center.x, center.y, 0};
    }
  }
  return GetBodyPart(part)->Position();
}

void HealthComponent::SpawnParticles(Disease& disease) const {
  // A disease that already has its particle root gets no second one, so Slope may call this for
  // the whole list.
  if (disease.ParticleRoot || !disease.ParticleTemplate) return;
  Ref<Node> effect = Instantiate(disease.ParticleTemplate, Vec3{}, Quat{1, 0, 0, 0});
  disease.ParticleRoot = effect->GetComponent<ComponentContainer>();
  if (disease.ParticleRoot) {
    disease.ParticleRoot->DepthSorting.AttachToParentDepthSorter(GetBodyPart(disease.BodyPartParent), false, -1);
  } else {
    effect->SetParent(GetBodyPart(disease.BodyPartParent));
  }
  // Position and scale are set after attaching, so they hold under the new parent. The position is
  // the world position of a body part that may not be the parent.
  effect->SetPosition(GetBodyPartPosition(disease.BodyPartPosition));
  effect->SetLocalScale(Vec3{1});
  disease.SpawnedParticles = effect->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
  for (Ref<ParticleSystem> particles : disease.SpawnedParticles) {
    if (auto container = particles->GetComponent<ComponentContainer>()) container->MySaveState.Instantiated = true;
    if (ownerPet_) particles->transform()->SetLocalScale(particles->transform()->LocalScale() * kPetParticleScale);
  }
  Ref<ComponentContainer> body = owner_ ? Ref<ComponentContainer>(owner_) : Ref<ComponentContainer>(ownerPet_);
  // Recalculated last, when the effect already hangs from the body.
  body->DepthSorting.CalculateBaseThickness();
}
