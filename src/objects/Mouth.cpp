/*
 * Carries out what eating and drinking do to a creature: its expression, its health, the crumbs,
 * the sound and the events for listeners. `ReactToEating` and `ReactToDrinking` apply the effects,
 * going by the tags of the food or liquid. The crumbs are separate: `PlayParticles` has to be
 * called for them, after the food has set the colours and any follow-up effect. Active mouths are
 * kept in a shared list for others to search.
 */
#include "objects/Mouth.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "food/Liquid.h"
#include "frame/ResourcePackageGeneral.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"

DESCRIBE(Mouth, ComponentContainer, FaceAnimator, EatParticles);

namespace {

constexpr Vec3 kCrumbsOffset{0, -0.2f, 0};
constexpr float kFoodEffectTime = 6;

bool NameContains(const Component& object, std::string_view word) {
  return object.NodeName().find(word) != std::string::npos;
}

}  // namespace

Ref<Mouth> Mouth::Of(Ref<ComponentContainer> creature) {
  if (auto character = creature.As<Character>()) return character->MyMouth;
  auto pet = creature.As<Pet>();
  return pet ? pet->MyMouth : nullptr;
}

void Mouth::OnCreate() {
  ComponentContainer::OnCreate();
  if (!EatParticles) Log::Error("{} is missing its eat particles in hierarchy {}", NodeName(), transform()->Path());
  MouthArea = GetComponentInChildren<CollisionArea>();
}

void Mouth::OnActivate() { AllMouths.Add(this); }

void Mouth::OnDeactivate() { AllMouths.Remove(this); }

void Mouth::PlayParticles() {
  if (!EatParticles) return;
  Ref<ParticleSystem> crumbs = SpawnAtMouth(EatParticles);
  // Set after parenting, so the offset counts from the mouth and the crumbs start 0.2 below it.
  crumbs->transform()->SetLocalPosition(kCrumbsOffset);
  SortWithHead(crumbs);
  crumbs->StartColor = CurParticleColor;
  for (Ref<Node> child : crumbs->transform()->Children()) {
    if (auto particles = child->GetComponent<ParticleSystem>()) particles->StartColor = CurSubparticleColor;
  }
  if (PostEatParticles) StartCountedRoutine(PlayAfter(crumbs, PostEatParticles));
}

// The references are tested again after each wait, since the crumbs or the template may be gone by
// then. Crumbs that vanish early end the wait, and the follow-up effect still plays.
Routine Mouth::PlayAfter(Ref<ParticleSystem> crumbs, Ref<ParticleSystem> effect) {
  while (crumbs && crumbs->IsPlaying()) co_await Seconds(0.1f);
  if (effect) SortWithHead(SpawnAtMouth(effect));
}

Ref<ParticleSystem> Mouth::SpawnAtMouth(Ref<ParticleSystem> effect) {
  Ref<ParticleSystem> copy = Instantiate(effect, transform()->Position(), effect->transform()->Rotation());
  copy->transform()->SetParent(transform());
  return copy;
}

void Mouth::SortWithHead(Ref<ParticleSystem> effect) const {
  auto container = effect->GetComponent<ComponentContainer>();
  // Sorts the effect along with the node above the face. It needs a character as owner, so a pet's
  // effects keep their own sorting.
  if (owner && container) container->DepthSorting.AttachToParentDepthSorter(owner->FaceAnimator->transform()->Parent());
}

Mouth::EnumPostEatAction Mouth::ReactToEating(Ref<ComponentContainer> eaten) {
  if (FaceAnimator) {
    // Both names are matched as case-sensitive parts of the node names. The favourite food holds
    // its expression for 3 rather than 1.
    const bool isFavourite = owner && NameContains(*owner, "Zadava") && NameContains(*eaten, "Raisins");
    FaceAnimator->SetExpressionTemporarily(isFavourite ? CharacterExpression::ZadavaRaisin : CharacterExpression::Happy,
                                           isFavourite ? 3 : 1, true);
  }
  if (owner) owner->SetLastPlayedWithNow();
  for (auto tags : eaten->GetComponentsInChildren<Vimo::TagBehaviour>()) {
    for (Tag tag : tags->Tags) Digest(tag);
  }
  // Raised after the tags are digested, so listeners find the health already changed.
  OnEat.Raise(eaten);
  return EnumPostEatAction::Destroy;
}

// A character gets both the health state and the timed food effect of a tag, a pet just the health
// state. With neither owner set, the tag does nothing.
void Mouth::Digest(Tag tag) {
  if (owner) {
    owner->Health.AddHealthState(tag, false);
    owner->Health.TryAddingFoodEffects(tag, kFoodEffectTime, true);
  } else if (ownerPet) {
    ownerPet->Health.AddHealthState(tag, false);
  }
}

void Mouth::ReactToDrinking(const Liquid& liquid) {
  using enum CharacterExpression;
  // The face is picked here just for a liquid without tags, with even odds between two
  // expressions. A tagged one works through the food effects below instead.
  if (FaceAnimator && liquid.LiquidTags.Empty()) {
    const bool heads = Random::Value() > 0.5f;
    FaceAnimator->SetExpressionTemporarily(
        liquid.IsShittyBlend() ? (heads ? Surprised : Blink) : (heads ? Happy : Sleepy), 2, true);
  }
  // Unlike eating, drinking adds no health states, and a pet gets nothing from the tags.
  if (FaceAnimator && owner) {
    for (Tag tag : liquid.LiquidTags) owner->Health.TryAddingFoodEffects(tag, kFoodEffectTime, true);
  }
  AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Drink, transform()));
  OnDrink.Raise(liquid);
}
