/*
 * Turns taps on a pet into changes of form. References left empty are filled from the pet, both in
 * the editor and at creation, and validation gives the pet's step tappable as many steps as there
 * are forms. While active, the component listens to that tappable, whose current frame picks the
 * form; applying it changes looks, positions, collision areas, pitch and particles, and then lets
 * the pet find its footing again.
 */
#include "puzzles/PetMorpher.h"

#include "characters/BodyPartsCache.h"
#include "characters/HatSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/ReplaceCollisionAreasOnTap.h"
#include "puzzles/Pet.h"

DESCRIBE(PetMorpher::Form, void, BodySVG, FaceAnimation, TouchArea, VudizCollisionArea, ContainerDetectionArea,
         MouthLocalPos, SleepBubbleLocalPos, HatSpotLocalPos, AudioPitch, MorphParticles);
DESCRIBE(PetMorpher, Behaviour, forms, morphSound, pet, body, face, mouth, sleepBubble, hatSpot);

// Fills only what is still empty, so references set by hand win. The pet's body parts cache is
// assigned in Pet::OnCreate; until then body, face and mouth stay as they are.
void PetMorpher::FindParts() {
  if (!pet) pet = GetComponent<::Pet>();
  if (!pet) return;
  if (Ref<BodyPartsCache> parts = pet->BodyParts) {
    if (!body && parts->Body) body = parts->Body->GetComponentInChildren<SvgMeshInterface>(Search::IncludeInactive);
    if (!face && parts->Face) face = parts->Face->GetComponentInChildren<MeshAnimator>(Search::IncludeInactive);
    if (!mouth && parts->Mouth) mouth = parts->Mouth;
  }
  if (!sleepBubble) sleepBubble = pet->SleepBubble;
  if (!hatSpot) {
    if (auto spot = pet->GetComponentInChildren<HatSpot>(Search::IncludeInactive)) hatSpot = spot->transform();
  }
}

void PetMorpher::OnEditorValidate() {
  FindParts();
  if (!pet) return;
  StepTappableObject& steps = pet->StepTappable;
  if (!steps.Enabled) {
    Log::Warning("Enabled {}'s StepTappable because PetMorpher demands it!", NodeName());
    steps.Enabled = true;
  }
  // Creates the tap sound if there is none, so MorphToForm has one whose pitch it can set.
  steps.OnTapSound.Make().Enabled = true;
  steps.UseFrameCountOverride = true;
  steps.FrameCountOverride = forms.Count();
}

void PetMorpher::OnCreate() {
  FindParts();
  morphSound.OnCreate(pet ? Ref<ComponentContainer>(pet) : nullptr);
}

void PetMorpher::OnActivate() {
  if (pet) pet->StepTappable.OnTapped.Add(this, &PetMorpher::Morph);
}

void PetMorpher::OnDeactivate() {
  // Undoes the Add in OnActivate, so taps have no effect on an inactive morpher and reactivating
  // does not register it twice.
  if (pet) pet->StepTappable.OnTapped.Remove(this, &PetMorpher::Morph);
}

void PetMorpher::Morph() {
  // The remainder keeps the index in range: with three forms, frame 4 gives form 1. The test for
  // an empty list also prevents a division by zero.
  if (pet && !forms.Empty()) MorphToForm(pet->StepTappable.CurrentFrame % forms.Count());
}

// An index out of range changes nothing. The pet must exist, which Morph checks before calling. A
// face animation or collision area missing from the form leaves the previous form's in place,
// while the local positions are applied every time.
void PetMorpher::MorphToForm(int index) {
  if (index < 0 || index >= forms.Count()) return;
  const Form& form = forms[index];
  if (body) body->SetMesh(form.BodySVG, /*forceReload=*/true);
  if (face && form.FaceAnimation) {
    face->AnimationAsset = form.FaceAnimation;
    face->SetAnimation(form.FaceAnimation);
    face->Jump(0);
  }
  for (auto [spot, at] : {std::pair{mouth, form.MouthLocalPos}, std::pair{sleepBubble, form.SleepBubbleLocalPos},
                          std::pair{hatSpot, form.HatSpotLocalPos}}) {
    if (spot) spot->SetLocalPosition(WithZ(at));
  }
  if (form.TouchArea) ReplaceCollisionAreasOnTap::SwitchTouchArea(pet, form.TouchArea);
  if (form.ContainerDetectionArea) {
    ReplaceCollisionAreasOnTap::SwitchContainerDetectionArea(pet, form.ContainerDetectionArea);
  }
  if (form.VudizCollisionArea) {
    ReplaceCollisionAreasOnTap::SwitchVudizCollisionArea(pet, form.VudizCollisionArea, pet->GroundBox());
  }
  if (PlayRandomClip* sound = pet->StepTappable.OnTapSound.Find()) sound->Parameters.Pitch = form.AudioPitch;
  pet->OnTouchSound.Parameters.Pitch = form.AudioPitch;
  // Goes through all forms, not just the chosen one, so the effect of the form being left ends;
  // Clear also removes particles already in the air.
  for (int j = 0; j < forms.Count(); ++j) {
    const Ref<ParticleSystem> particles = forms[j].MorphParticles;
    if (!particles) continue;
    if (j == index) {
      particles->Play();
    } else {
      particles->Stop();
      particles->Clear();
    }
  }
  if (morphSound.Enabled) morphSound.Play();
  // Comes after the areas have been switched, so the search for ground uses the new shape.
  StartRoutine(FindSuitableLocationAgain());
}

/// It may have grown or shrunk: it lets go of what it stood on, and finds the ground below again.
Routine PetMorpher::FindSuitableLocationAgain() {
  pet->DepthSorting.DetachFromParentDepthSorter();
  co_await NextFrame();
  // Tested again because the pet may have been destroyed during the frame's wait.
  if (pet) pet->BoxCastDown();
}
