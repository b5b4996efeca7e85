/*
 * Turns taps on a button into a shared forced spawn index for a list of spawners. The first frame
 * gives spawners without a choice the index 0, and each tap then works out one new index from the
 * first spawner and sets it on all of them.
 */
#include "tappables/ObjectSpawnerIndexSetter.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(ObjectSpawnerIndexSetter::HowToAddEnum, Replace, Increment, Decrement);
DESCRIBE(ObjectSpawnerIndexSetter, Behaviour, objectSpawners, applyBy, index);

namespace {

int TemplateCountOf(Ref<Item> item) { return item->SpawnerComponent.SpawnObjectTemplateReferences.Count(); }

}  // namespace

void ObjectSpawnerIndexSetter::OnCreate() {
  button_ = GetComponent<EffectObject>();
  // Only neighbours are compared, which is enough to find any mismatch in the list.
  for (int i = 1; i < objectSpawners.Count(); ++i) {
    if (TemplateCountOf(objectSpawners[i - 1]) == TemplateCountOf(objectSpawners[i])) continue;
    Log::Error("{}'s ObjectSpawnerIndexSetter has ObjectSpawners with different amounts of prefabs!", NodeName());
  }
}

void ObjectSpawnerIndexSetter::OnActivate() {
  button_->StatelessTappable.OnTapped.Add(this, &ObjectSpawnerIndexSetter::OnTapped);
}

void ObjectSpawnerIndexSetter::OnDeactivate() {
  if (button_) button_->StatelessTappable.OnTapped.Remove(this, &ObjectSpawnerIndexSetter::OnTapped);
}

void ObjectSpawnerIndexSetter::OnFirstFrame() {
  for (Ref<Item> item : objectSpawners) {
    if (item->SpawnerComponent.GetForcedSpawnIndex() == -1) item->SpawnerComponent.SetForcedSpawnIndex(0);
  }
}

void ObjectSpawnerIndexSetter::OnTapped() {
  const int count = TemplateCountOf(objectSpawners.First());
  const int current = objectSpawners.First()->SpawnerComponent.GetForcedSpawnIndex();
  const int next = applyBy == HowToAddEnum::Increment   ? current + index
                   : applyBy == HowToAddEnum::Decrement ? current - index
                                                        : index;
  // Past either end it goes to the other end, whatever the step: of 3 templates, 2 + 1 gives 0, 2
  // + 2 also gives 0, and 0 - 1 gives 2.
  const int wrapped = next >= count ? 0 : next < 0 ? count - 1 : next;
  for (Ref<Item> item : objectSpawners) item->SpawnerComponent.SetForcedSpawnIndex(wrapped);
}
