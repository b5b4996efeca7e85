/*
 * Takes pictures of whoever sits in the chair: attaching or detaching on the chair's surface
 * updates the button's look and sound, and a tap picks a picture by the patient's kind, puts it on
 * the active screens and steps them. The chosen picture and the frame reached are saved, and the
 * first frame puts both back on the screens.
 */
#include "machines/XRayDentist.h"

#include "characters/Character.h"
#include "engine/render/Renderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/VudizSurface.h"
#include "tappables/EffectObject.h"

DESCRIBE(XRayDentist, ComponentContainer, xRayPictures, xRayButton, screens, screenToggles, chair, activeTapClip,
         inactiveTapClip, animation, animationIndex);
PERSIST(XRayDentist::SerializableXRayDentist, ComponentContainer::SerializableBaseCC, SerializableXRayDentist,
        animation, animationIndex);

namespace {

// Indexes into xRayPictures that are also saved, so their order must match that list, and changing
// it would give older saves another picture.
enum Picture { kOtherAge, kAdult, kKid, kBaby, kOld, kFantasy };

}  // namespace

void XRayDentist::OnActivate() {
  // Kept so that OnDeactivate unsubscribes from the same surface.
  chairSurface = chair ? chair->GetComponent<VudizSurface>() : nullptr;
  if (chairSurface) {
    chairSurface->OnAttachPost.Add(this, &XRayDentist::TurnedOn);
    chairSurface->OnDetachPost.Add(this, &XRayDentist::TurnedOff);
  }
  if (xRayButton) xRayButton->StatelessTappable.OnTapped.Add(this, &XRayDentist::TakeXRayPicture);
}

void XRayDentist::OnDeactivate() {
  if (chairSurface) {
    chairSurface->OnAttachPost.Remove(this, &XRayDentist::TurnedOn);
    chairSurface->OnDetachPost.Remove(this, &XRayDentist::TurnedOff);
  }
  if (xRayButton) xRayButton->StatelessTappable.OnTapped.Remove(this, &XRayDentist::TakeXRayPicture);
}

void XRayDentist::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // A saved index that does not fit the list falls back to the first picture.
  if (animation < 0 || animation >= xRayPictures.Count()) animation = 0;
  const Ref<MeshAnimationAsset> picture = Picture(animation);
  for (Ref<EffectObject> screen : screens) {
    if (!screen || !screen->node()->IsActiveSelf()) continue;
    StepTappableObject& step = screen->StepTappable;
    if (step.Animator && step.Animator->Animation() != picture) {
      step.Animation = picture;
      step.Animator->SetAnimation(picture);
    }
    step.CurrentFrame = animationIndex;
    if (step.Animator) step.Animator->Jump(animationIndex);
  }
  ShowButton(static_cast<bool>(Patient()));
}

Shared<ComponentContainer::SerializableInternalCC> XRayDentist::ConstructSerializableObject() {
  return MakeShared<SerializableXRayDentist>();
}

Ref<Character> XRayDentist::Patient() const { return chair ? chair->GetComponentInChildren<Character>() : nullptr; }

// A bad index yields the first picture, and an empty list yields null.
Ref<MeshAnimationAsset> XRayDentist::Picture(int index) const {
  if (xRayPictures.Count() == 0) return {};
  return xRayPictures[index >= 0 && index < xRayPictures.Count() ? index : 0];
}

void XRayDentist::TakeXRayPicture() {
  const Ref<Character> patient = Patient();
  // Hiding the button only switches off its renderer, so a tap with an empty chair is turned away
  // here.
  if (!patient) return;
  for (Ref<EffectObject> toggle : screenToggles) {
    if (toggle) toggle->Tappable.TurnOn();
  }
  CycleScreens(Picture(GetCorrespondingAnimationAsset(patient)));
}

// Also stores the choice in `animation` for the save. Fantasy is tested before age, so a fantasy
// baby gives 5, not 3.
int XRayDentist::GetCorrespondingAnimationAsset(Ref<Character> character) {
  animation = [&] {
    if (character->IsFantasy()) return kFantasy;
    switch (character->GetAge()) {
      case AgeSetting::Baby: return kBaby;
      case AgeSetting::Kid: return kKid;
      case AgeSetting::Adult: return kAdult;
      case AgeSetting::Old: return kOld;
      default: return kOtherAge;
    }
  }();
  return animation;
}

void XRayDentist::CycleScreens(Ref<MeshAnimationAsset> animationAsset) {
  for (Ref<EffectObject> screen : screens) {
    if (!screen || !screen->node()->IsActiveSelf()) continue;
    StepTappableObject& step = screen->StepTappable;
    if (step.Animator && step.Animator->Animation() != animationAsset) {
      step.Animation = animationAsset;
      step.Animator->SetAnimation(animationAsset);
    }
    step.OnTap(1);
    // Each active screen overwrites this, so the last one's frame is saved: screens left at 2 and
    // 3 both come back at 3.
    animationIndex = step.CurrentFrame;
  }
}

void XRayDentist::TurnedOn(Ref<ComponentContainer> /*cc*/) {
  if (Patient()) ShowButton(true);
}

// Asks the chair again instead of relying on the event, as something else may have left while a
// character still sits there.
void XRayDentist::TurnedOff(Ref<ComponentContainer> /*cc*/) {
  if (!Patient()) ShowButton(false);
}

void XRayDentist::ShowButton(bool shown) {
  if (!xRayButton) return;
  if (const Ref<Renderer> look = xRayButton->GetComponentInChildren<Renderer>(Search::IncludeInactive)) {
    look->SetEnabled(shown);
  }
  const Ref<SoundClip> clip = shown ? activeTapClip : inactiveTapClip;
  // A missing clip leaves the former tap sounds in place.
  if (clip) xRayButton->StatelessTappable.MakeTapSounds().AudioClips = {clip};
}

Shared<ComponentContainer::SerializableInternalCC> XRayDentist::SerializableXRayDentist::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableXRayDentist>(target);
  copy->animation = animation;
  copy->animationIndex = animationIndex;
  return SerializableBaseCC::Clone(copy);
}

void XRayDentist::SerializableXRayDentist::Save() {
  const auto& dentist = Live<XRayDentist>();
  animation = dentist.animation;
  animationIndex = dentist.animationIndex;
  SerializableBaseCC::Save();
}

void XRayDentist::SerializableXRayDentist::Load() {
  auto& dentist = Live<XRayDentist>();
  dentist.animation = animation;
  dentist.animationIndex = animationIndex;
  SerializableBaseCC::Load();
}
