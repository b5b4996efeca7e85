/*
 * Turns the release of a button into a spawn by the ObjectSpawner inside the Item on the same
 * node. A button's place in its list picks the template, the spawn place and the particle place,
 * so the lists run in parallel.
 */
#include "tappables/MultiButtonSpawner.h"

#include "engine/render/Camera.h"
#include "objects/Item.h"

DESCRIBE(MultiButtonSpawner, Behaviour, spawnerButtons, spawnTransforms, particleTransforms);

void MultiButtonSpawner::OnEditorValidate() {
  if (spawnerButtons.Count() != spawnTransforms.Count()) {
    Log::Error("SpawnerButtons and SpawnerTransforms needs to be the same length!");
  }
}

void MultiButtonSpawner::OnActivate() {
  for (Ref<TouchInputParser> button : spawnerButtons) button->OnRelease.Add(this, &MultiButtonSpawner::SpawnObject);
}

void MultiButtonSpawner::OnDeactivate() {
  for (Ref<TouchInputParser> button : spawnerButtons) {
    if (button) button->OnRelease.Remove(this, &MultiButtonSpawner::SpawnObject);
  }
}

void MultiButtonSpawner::OnFirstFrame() {
  const Ref<Item> machine = GetComponent<Item>();
  if (!machine) return;
  spawner_ = &machine->SpawnerComponent;
  if (spawner_->SpawnObjectTemplateReferences.Count() != spawnerButtons.Count()) {
    Log::Error("There needs to be the same amount of prefabs as spawner buttons!");
  }
}

void MultiButtonSpawner::SpawnObject(const VTouch& touch, bool /*inside*/) {
  if (!spawner_ || !Camera::Main()) return;
  const Vec2 point = XY(Camera::Main()->ScreenToWorld(touch.Position));
  // The handler isn't told which button was released, so the touch point is matched against their
  // areas. A release outside all of them gives -1 and spawns nothing; where areas overlap, the
  // first button in the list wins.
  const int index = spawnerButtons.FindIndex([&](auto button) { return button->CBArea->Contains(point); });
  if (index < 0) return;
  spawner_->SetForcedSpawnIndex(index);
  spawner_->SpawnTransform = spawnTransforms[index];
  if (particleTransforms.HasIndex(index)) spawner_->ParticleTransform = particleTransforms[index];
  spawner_->SpawnObject();
}
