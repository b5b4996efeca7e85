/*
 * Rubs at stains and pet dirt whenever OnMove is called, passing DetectionArea to each active
 * receiver and testing it against each pet's ground box.
 */
#include "objects/StainRemover.h"

#include "objects/DirtComponent.h"
#include "objects/StainReceiver.h"
#include "puzzles/Pet.h"

DESCRIBE(StainRemover, KeloComponent, Enabled, DetectionArea);

// Taken off per OnMove call, however far the item moved.
constexpr float kDirtPerRub = 0.01f;

void StainRemover::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  if (!DetectionArea) Log::Error("Stain removers need a detection area");
  KeloComponent::OnCreate(container);
}

void StainRemover::OnMove() {
  if (!Enabled || !DetectionArea) return;
  for (Ref<StainReceiver> receiver : StainReceiver::AllStainReceivers) receiver->Scrub(DetectionArea);
  for (Ref<DirtComponent> dirt : DirtComponent::AllDirtComponents) {
    if (DetectionArea->Touches(dirt->OwnerPet->GroundBox())) dirt->Scrub(kDirtPerRub);
  }
}
