/*
 * Wraps an item put into the waiting container, using the paper chosen on the buttons. Choosing a
 * button writes the matching templates into the wrapping spot ahead of time, and the spot reads
 * them when it makes the wrapper. An item's arrival starts a timed routine of arms, sparkles and
 * sound; its removal stops that routine and sends the arms back up. Each category has its own
 * three buttons, of which one is meant to be on.
 */
#include "online/gifts/GiftWrappingMachine.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "online/WrappingSpot.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"

DESCRIBE(GiftWrappingMachine, CountedBehaviour, wrappingButton1, wrappingButton2, wrappingButton3, highlight1,
         highlight2, highlight3, leftRightButtons, wrapperTemplates, petWrapperTemplates, wrappingSpot,
         waitingContainer, startWrappingDelay, wrapDuration, scaleButtonCurve, wrappingParticles, robotArmsAnimator,
         categoryIconSound, armsDownSound, armsUpSound, wrappingSound);

namespace {

constexpr float kScaleTime = 0.4f;       ///< Seconds for a button to shrink or grow.
constexpr float kParticleLinger = 0.4f;  ///< Seconds the sparkles go on once the thing is out.
constexpr float kArmsUpSoundDelay = 0.3f;
constexpr float kIconVolume = 0.7f;

// The button's parent is what gets scaled. A missing button gives null, which the callers skip.
Ref<Node> Holder(const Ref<EffectObject>& button) { return button ? button->transform()->Parent() : Ref<Node>(); }

}  // namespace

void GiftWrappingMachine::OnActivate() {
  if (leftRightButtons) leftRightButtons->StepTappable.OnTapped.Add(this, &GiftWrappingMachine::OnTappedCategoryButton);
  // The buttons of all categories are connected, not just those in view, so changing the category
  // needs no new connections.
  for (const Ref<EffectObject>& b : wrappingButton1)
    if (b) b->Tappable.OnTurnedOn.Add(this, &GiftWrappingMachine::SelectWrapping1);
  for (const Ref<EffectObject>& b : wrappingButton2)
    if (b) b->Tappable.OnTurnedOn.Add(this, &GiftWrappingMachine::SelectWrapping2);
  for (const Ref<EffectObject>& b : wrappingButton3)
    if (b) b->Tappable.OnTurnedOn.Add(this, &GiftWrappingMachine::SelectWrapping3);
  if (waitingContainer) {
    waitingContainer->OnAddContent.Add(this, &GiftWrappingMachine::CallWrapWithDelay);
    waitingContainer->OnRemoveContent.Add(this, &GiftWrappingMachine::RemoveItem);
  }
}

void GiftWrappingMachine::OnDeactivate() {
  if (leftRightButtons)
    leftRightButtons->StepTappable.OnTapped.Remove(this, &GiftWrappingMachine::OnTappedCategoryButton);
  for (const Ref<EffectObject>& b : wrappingButton1)
    if (b) b->Tappable.OnTurnedOn.Remove(this, &GiftWrappingMachine::SelectWrapping1);
  for (const Ref<EffectObject>& b : wrappingButton2)
    if (b) b->Tappable.OnTurnedOn.Remove(this, &GiftWrappingMachine::SelectWrapping2);
  for (const Ref<EffectObject>& b : wrappingButton3)
    if (b) b->Tappable.OnTurnedOn.Remove(this, &GiftWrappingMachine::SelectWrapping3);
  if (waitingContainer) {
    waitingContainer->OnAddContent.Remove(this, &GiftWrappingMachine::CallWrapWithDelay);
    waitingContainer->OnRemoveContent.Remove(this, &GiftWrappingMachine::RemoveItem);
  }
}

void GiftWrappingMachine::OnFirstFrame() {
  // Found before ChangeCategory, which turns buttons on and off, so that the highlights are there
  // when a choice is made.
  highlightRenderer1 = highlight1 ? highlight1->GetComponent<MeshRenderer>() : nullptr;
  highlightRenderer2 = highlight2 ? highlight2->GetComponent<MeshRenderer>() : nullptr;
  highlightRenderer3 = highlight3 ? highlight3->GetComponent<MeshRenderer>() : nullptr;
  ChangeCategory(false);
}

int GiftWrappingMachine::Category() const { return leftRightButtons ? leftRightButtons->StepTappable.CurrentFrame : 0; }

Ref<EffectObject> GiftWrappingMachine::Button(int category, int slot) const {
  // Each list holds one slot's buttons, indexed by category. A category beyond the list gives
  // null, so categories may have fewer than three buttons.
  const List<Ref<EffectObject>>& list = slot == 0 ? wrappingButton1 : slot == 1 ? wrappingButton2 : wrappingButton3;
  return category >= 0 && category < list.Count() ? list[category] : Ref<EffectObject>();
}

void GiftWrappingMachine::ChangeCategory(bool animate) {
  // Routines from an earlier change would go on setting the scale of the same buttons, so they are
  // stopped first.
  for (Routine& routine : scaleRoutines) StopCountedRoutine(routine);
  if (animate) {
    for (int slot = 0; slot < kSlots; ++slot) {
      // currentFrame still names the category being left, so these are the old buttons. It must
      // not be updated before this loop.
      if (const Ref<Node> holder = Holder(Button(currentFrame, slot)))
        scaleRoutines[slot] = StartCountedRoutine(ScaleButton(holder, 1, 0, kScaleTime, 0.1f * slot, 1));
    }
  }
  currentFrame = Category();
  // A newly shown category starts with its first paper chosen.
  if (const Ref<EffectObject> first = Button(currentFrame, 0)) first->Tappable.TurnOn(/*silently=*/true);
  for (int slot = 1; slot < kSlots; ++slot)
    if (const Ref<EffectObject> other = Button(currentFrame, slot)) other->Tappable.TurnOff();
  if (animate) {
    constexpr float kPitches[kSlots] = {0.7f, 0.85f, 1.0f};
    for (int slot = 0; slot < kSlots; ++slot) {
      if (const Ref<Node> holder = Holder(Button(currentFrame, slot))) {
        // The second half of scaleRoutines is for growing, the first for shrinking. Shrinking
        // starts at 0, 0.1 and 0.2 seconds and growing at 0.3, 0.4 and 0.5, so the last button is
        // full size after about 0.9 seconds.
        scaleRoutines[kSlots + slot] =
            StartCountedRoutine(ScaleButton(holder, 0, 1, kScaleTime, 0.3f + 0.1f * slot, kPitches[slot]));
      }
    }
    return;
  }
  for (int slot = 0; slot < kSlots; ++slot)
    if (const Ref<Node> holder = Holder(Button(currentFrame, slot))) holder->SetLocalScale({1, 1, 1});
  const Ref<Node> firstOfFirst = Holder(Button(0, 0));
  // Without animation nothing shrinks the first category's buttons, so they are hidden here if
  // another category is the current one.
  if (currentFrame != 0 && firstOfFirst && firstOfFirst->LocalScale().x > 0) {
    for (int slot = 0; slot < kSlots; ++slot)
      if (const Ref<Node> holder = Holder(Button(0, slot))) holder->SetLocalScale({0, 0, 0});
  }
}

void GiftWrappingMachine::SelectWrapping(int slot, bool /*silently*/, bool /*remotely*/) {
  // Templates lie in threes, one group for each category: category 2 with slot 1 gives 2 * 3 + 1 =
  // 7.
  currentTemplateIndex = Category() * kSlots + slot;
  UpdateWrappingTemplates();
  const Ref<MeshRenderer> renderers[kSlots] = {highlightRenderer1, highlightRenderer2, highlightRenderer3};
  // The highlights change only when all three exist; otherwise they stay as they are.
  if (renderers[0] && renderers[1] && renderers[2]) {
    for (int i = 0; i < kSlots; ++i) renderers[i]->SetEnabled(i == slot);
  }
  for (int other = 0; other < kSlots; ++other) {
    if (other == slot) continue;
    // Keeps the choice to one button. Only turning on is listened to here, so turning the others
    // off does not lead back into this method.
    if (const Ref<EffectObject> button = Button(currentFrame, other)) button->Tappable.TurnOff();
  }
}

void GiftWrappingMachine::UpdateWrappingTemplates() {
  if (!wrappingSpot) return;
  // An index beyond the templates leaves the earlier paper in place. The spot's first entry is the
  // one replaced, and it is added if the list is empty.
  if (currentTemplateIndex >= 0 && currentTemplateIndex < wrapperTemplates.Count()) {
    if (wrappingSpot->WrappingTemplateReferences.Empty()) {
      wrappingSpot->WrappingTemplateReferences.Add(wrapperTemplates[currentTemplateIndex]);
    } else {
      wrappingSpot->WrappingTemplateReferences[0] = wrapperTemplates[currentTemplateIndex];
    }
  }
  // Pets have one template for a whole category, whichever of the three buttons is on.
  const int category = Category();
  if (category >= 0 && category < petWrapperTemplates.Count())
    wrappingSpot->PetSpecificWrappingTemplateReference = petWrapperTemplates[category];
}

void GiftWrappingMachine::CallWrapWithDelay(Ref<ComponentContainer> content) {
  const Ref<Item> item = content.As<Item>();
  // Something that is not an item, or an item whose wrapping is already enabled, sets nothing in
  // motion.
  if (!item || item->WrappingComponent.Enabled) return;
  activeWrappingRoutine = StartCountedRoutine(WrapWithDelay(item));
}

Routine GiftWrappingMachine::WrapWithDelay(Ref<ComponentContainer> item) {
  if (robotArmsAnimator) robotArmsAnimator->Play(1);
  StopSound(armsUpParams);
  armsDownParams = PlaySound(armsDownSound);
  co_await Seconds{startWrappingDelay};
  const Ref<Node> waiting = waitingContainer ? waitingContainer->transform() : Ref<Node>();
  // The item may have been taken out or destroyed during the wait, so its place is checked again
  // after each one.
  if (item && item->transform()->Parent() == waiting) {
    if (wrappingParticles) wrappingParticles->Play();
    StopSound(wrappingParams);
    wrappingParams = PlaySound(wrappingSound);
    co_await Seconds{wrapDuration};
  }
  // The arms must turn back before CreateWrapper. As the item leaves the container, RemoveItem
  // then finds them already going up, and does not start the movement and its sound a second time.
  if (robotArmsAnimator) robotArmsAnimator->PlayReversed(1);
  armsUpParams = PlaySound(armsUpSound, kArmsUpSoundDelay);
  // An item that is falling is left unwrapped, though the arms still go up.
  if (!item || item->IsFalling) co_return;
  if (item->transform()->Parent() == waiting && wrappingSpot) {
    wrappingSpot->CreateWrapper(item.As<PlaysetObject>());
    StopSound(wrappingParams);
  }
}

void GiftWrappingMachine::RemoveItem(Ref<ComponentContainer> /*content*/) {
  // An item taken out early must not be wrapped when the delay runs out.
  StopCountedRoutine(activeWrappingRoutine);
  activeWrappingRoutine = {};
  // The animation's last frame is the arms' lowest position, so arms that stand still on another
  // frame count as up. Arms still on their way down, or resting at the bottom, match neither test
  // and are sent up below.
  const bool armsRestUp = robotArmsAnimator && !robotArmsAnimator->IsPlaying() &&
                          robotArmsAnimator->CurrentIndex() != robotArmsAnimator->LastIndex();
  // A wrapped thing leaves for its wrapper just as the arms set off up, with their sound: they go on as they are.
  const bool armsGoingUp = robotArmsAnimator && robotArmsAnimator->IsPlaying() && robotArmsAnimator->Reversed;
  if (armsRestUp || armsGoingUp || !robotArmsAnimator) {
    // Runs apart from the wrapping routine just stopped, so the sparkles still end after their
    // short delay.
    StartCountedRoutine(StopParticlesWithDelay(kParticleLinger));
    StopSound(wrappingParams);
    return;
  }
  robotArmsAnimator->PlayReversed(1);
  StopSound(armsDownParams);
  armsUpParams = PlaySound(armsUpSound);
  StartCountedRoutine(StopParticlesWithDelay(kParticleLinger));
  StopSound(wrappingParams);
}

Routine GiftWrappingMachine::StopParticlesWithDelay(float delay) {
  co_await Seconds{delay};
  if (wrappingParticles) wrappingParticles->Stop();
}

Routine GiftWrappingMachine::ScaleButton(Ref<Node> button, float from, float to, float duration, float delay,
                                         float pitch) {
  co_await Seconds{delay};
  // Only a growing button is heard; the pitch given for shrinking has no effect.
  if (to > 0) PlaySound(categoryIconSound, 0, kIconVolume, pitch);
  float timer = 0;
  do {
    timer += Time::Delta() / duration;
    co_await EndOfFrame{};
    // The button may be gone after the wait for the frame's end.
    if (!button) co_return;
    const float scale = from + (to - from) * scaleButtonCurve.Evaluate(timer);
    // A curve that overshoots would turn the button inside out: shrinking from 1 to 0 with a curve
    // value of 1.1 gives -0.1, which is held at 0.
    button->SetLocalScale(scale < 0 ? Vec3{0, 0, 0} : Vec3{scale, scale, 0});
  } while (timer < 1);
}

void GiftWrappingMachine::StopSound(Ref<AudioParams>& request) {
  if (request) AudioManager::Stop(request);
  // Cleared through the reference, so stopping the same sound again does nothing. RemoveItem and
  // WrapWithDelay both rely on that.
  request = {};
}

// Returns null when there is no clip, which StopSound accepts, so a machine without sounds needs
// no checks elsewhere.
Ref<AudioParams> GiftWrappingMachine::PlaySound(const Ref<SoundClip>& clip, float delay, float volume, float pitch) {
  if (!clip) return {};
  const Ref<AudioParams> request = AudioParams::Create(clip, node(), volume, true, false, delay, pitch);
  if (request) AudioManager::Play(request);
  return request;
}
