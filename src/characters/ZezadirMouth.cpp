/*
 * Turns eaten food into poop after a short digestion. ReactToEating splits what was eaten into
 * separate items, destroys those without a matching table entry and pairs the others with a
 * template. PoopAfterEating then plays the sound, waits for the eating particles, shows the sleepy
 * face and the shaking, and brings the items out one by one as wrapped objects.
 */
#include "characters/ZezadirMouth.h"

#include "behaviours/ShakeBehaviour.h"
#include "characters/FaceAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "online/WrappingSpot.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(ZezadirMouth::FoodToPoop, void, FoodCriterion, PoopTemplate);
DESCRIBE(ZezadirMouth, Mouth, foodToPoopTable, bungholeTransform, digestionSound, shakeBehaviours);

namespace {

constexpr float kDigestionFaceTime = 1.2f;  // Seconds of a sleepy face, and of shaking.
constexpr float kPoopInterval = 0.5f;

}  // namespace

List<KeloTemplateReference> ZezadirMouth::FindPossiblePoops(Ref<Item> food) const {
  List<KeloTemplateReference> poops;
  if (!food->TagBehaviour) return poops;
  for (const FoodToPoop& entry : foodToPoopTable) {
    // Every matching entry counts, so a template listed under two of the food's tags appears twice
    // and is more likely to be drawn.
    if (food->TagBehaviour->Tags.Contains(entry.FoodCriterion)) poops.Add(entry.PoopTemplate);
  }
  return poops;
}

Mouth::EnumPostEatAction ZezadirMouth::ReactToEating(Ref<ComponentContainer> eaten) {
  Mouth::ReactToEating(eaten);
  // A plate is digested apart from the food on it.
  List<Ref<Item>> items = eaten->GetComponentsInChildren<Item>(Search::IncludeInactive);
  // All are detached before any is handled, so the fate of one item does not depend on its former
  // parent.
  for (Ref<Item> item : items) item->transform()->SetParent({});

  List<FoodPoopPair> pairs;
  for (Ref<Item> item : items) {
    List<KeloTemplateReference> poops = FindPossiblePoops(item);
    if (poops.Empty()) {
      VimoDestroyer::Destroy(item->node());
      continue;
    }
    // Hidden but kept, because this same item is wrapped once digestion is over.
    item->node()->SetActive(false);
    pairs.Add({item, poops[Random::Int(0, poops.Count())]});
  }
  if (!pairs.Empty()) StartCountedRoutine(PoopAfterEating(std::move(pairs)));
  return EnumPostEatAction::DoNothing;
}

Routine ZezadirMouth::PoopAfterEating(List<FoodPoopPair> pairs) {
  if (Ref<AudioParams> sound = AudioParams::CreateForEmitter(transform(), digestionSound)) AudioManager::Play(sound);
  co_await Seconds(EatParticles ? EatParticles->Duration : 0);

  if (FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Sleepy, kDigestionFaceTime, false);
  for (Ref<ShakeBehaviour> shake : shakeBehaviours) {
    if (shake) shake->ShakeForDuration();
  }
  co_await Seconds(kDigestionFaceTime);

  for (const FoodPoopPair& pair : pairs) {
    if (pair.FoodItem) {
      pair.FoodItem->transform()->SetPosition(bungholeTransform->Position());
      WrappingSpot::CreateWrapperWithTemplate(pair.FoodItem, pair.PoopTemplate, false, false, true);
    }
    // The pause follows even when the food has vanished meanwhile; three pairs are handled at 0,
    // 0.5 and 1 second.
    co_await Seconds(kPoopInterval);
  }
}
