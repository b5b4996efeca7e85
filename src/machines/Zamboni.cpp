/*
 * Ties the scene's two ice effects to this object's nodes on the first frame, then switches the
 * scraping sound by comparing each tick with the last.
 */
#include "machines/Zamboni.h"

#include "behaviours/FollowObject.h"
#include "objects/Item.h"
#include "tappables/ObjectTrigger.h"

DESCRIBE(Zamboni, Behaviour, particleTransform, smokeParticleTransform, objectTrigger, dragOnIceSound);

void Zamboni::OnCreate() { dragOnIceSound.OnCreate(GetComponent<ComponentContainer>()); }

void Zamboni::OnFirstFrame() {
  item = GetComponent<Item>();
  // One clip or a filled list is enough. Without either, `Tick` never sets `playingAudio`, so
  // `IsScraping` stays false too.
  hasAudio = dragOnIceSound.Enabled && (dragOnIceSound.AudioClip || !dragOnIceSound.AudioClips.Empty());
  const Ref<Node> shine = Scenes::FindNode("IceShineParticles"), steam = Scenes::FindNode("IceSteamParticles");
  if (!shine || !steam) return;
  if (auto follow = shine->GetComponent<FollowObject>()) follow->SetObjectToFollow(particleTransform);
  if (auto follow = steam->GetComponent<FollowObject>()) follow->SetObjectToFollow(smokeParticleTransform);
}

void Zamboni::Tick() {
  const bool dragging = hasAudio && item && item->Drag.IsDragging();
  if (dragging && objectTrigger && objectTrigger->IsTouchingTriggerArea()) {
    // `playingAudio` still holds the last tick's answer, so the sound starts once per scrape.
    if (!playingAudio) dragOnIceSound.Play();
    playingAudio = true;
    return;
  }
  if (playingAudio) dragOnIceSound.Stop();
  playingAudio = false;
}
