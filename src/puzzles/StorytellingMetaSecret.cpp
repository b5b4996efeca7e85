/*
 * Checks the whole container against the wanted tags whenever something is added, and once none is
 * missing starts a routine that spawns the secret things. No progress is stored between checks:
 * what lies in the container now is all that counts. The spawner's remaining count limits what a
 * later run can still bring out.
 */
#include "puzzles/StorytellingMetaSecret.h"

#include "engine/audio/SoundClip.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/TagBehaviour.h"

DESCRIBE(StorytellingMetaSecret, ComponentContainer, container, spawner, puzzlePieces, spawnSound);

constexpr float kSpawnStep = 1;  ///< World units between two secret things.

void StorytellingMetaSecret::OnCreate() {
  AddParts(spawnSound);
  ComponentContainer::OnCreate();
}

void StorytellingMetaSecret::OnActivate() {
  ComponentContainer::OnActivate();
  if (container) container->OnAddContent.Add(this, &StorytellingMetaSecret::TryUnlock);
}

void StorytellingMetaSecret::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (container) container->OnAddContent.Remove(this, &StorytellingMetaSecret::TryUnlock);
}

void StorytellingMetaSecret::TryUnlock(Ref<ComponentContainer>) {
  if (!container) return;
  // Each piece strikes its tags from this working copy: with A, B and C wanted, one piece tagged A
  // and B leaves C. A tag listed twice is met by one piece.
  List<Tag> missing = puzzlePieces;
  for (const Ref<Item>& piece : container->ListContents()) {
    const Ref<Vimo::TagBehaviour> tags = piece ? piece->GetComponent<Vimo::TagBehaviour>() : Ref<Vimo::TagBehaviour>();
    if (!tags || !tags->MatchesTagInSet(missing)) continue;
    List<Tag> left;
    for (Tag tag : missing) {
      if (!tags->Tags.Contains(tag) && !left.Contains(tag)) left.Add(tag);
    }
    missing = left;
  }
  if (missing.Empty()) StartRoutine(SpawnSecret());
}

Routine StorytellingMetaSecret::SpawnSecret() {
  if (!spawner) co_return;
  const Ref<Node> spawnPoint =
      spawner->SpawnerComponent.SpawnTransform ? spawner->SpawnerComponent.SpawnTransform : spawner->transform();
  const float startX = spawnPoint->Position().x;
  const int count = spawner->SpawnerComponent.SpawnObjectTemplateReferences.Count();
  for (int i = 0; i < count; ++i) {
    if (!spawner) co_return;
    // Passes with nothing left to spawn neither wait nor move the point.
    if (spawner->SpawnerComponent.GetRemainingSpawnCount() <= 0) continue;
    spawner->SpawnerComponent.SpawnObject();
    spawnSound.Play();
    const Ref<AudioParams> request = spawnSound.GetAudioParams();
    const Ref<SoundClip> clip = request ? request->Clip() : Ref<SoundClip>();
    co_await Seconds{clip ? clip->Length() : 0.f};
    // The point may have been destroyed during the wait, so it is checked again, as the spawner is
    // at the top of each pass.
    if (!spawnPoint) co_return;
    CSTransform::SetX(spawnPoint, spawnPoint->Position().x + kSpawnStep);
  }
  // Three spawns from x = 2 move the point to 3, 4 and 5; this puts it back at 2 for the next run.
  if (spawnPoint) CSTransform::SetX(spawnPoint, startX);
}
