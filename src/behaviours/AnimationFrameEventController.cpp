/*
 * Keeps nodes, switches and glows in step with an animation's frame. Each frame switch raised by
 * the animator leads to `UpdateAllEvents`, which joins the three authored lists into one list of
 * pointers and lets each entry apply its state for that frame. The first frame is applied the same
 * way, but without effects. Entries compare the wanted state with the present one and act only on
 * a difference, so applying a frame twice changes nothing more.
 */
#include "behaviours/AnimationFrameEventController.h"

#include "behaviours/GlowInTheDark.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ComponentContainer.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

using Controller = AnimationFrameEventController;

DESCRIBE_ENUM(Controller::SetActiveEnum, SetInactive, SetActive);
DESCRIBE(Controller::SetSceneObjectActiveEvent, void, targets, frameStates);
DESCRIBE(Controller::SetTappableStateEvent, void, targets, frameStates);
DESCRIBE(Controller::SetGlowInTheDarkStateEvent, void, targets, frameStates);
DESCRIBE(AnimationFrameEventController, Behaviour, animator, setSceneObjectsActive, setTappableStates,
         setGlowInTheDarkStates);

void Controller::OnActivate() { animator->OnSwitchFrame.Add(this, &Controller::OnSwitchFrame); }

void Controller::OnDeactivate() { animator->OnSwitchFrame.Remove(this, &Controller::OnSwitchFrame); }

// The animator's present frame is applied by hand, since no switch event need have announced it.
void Controller::OnFirstFrame() { UpdateAllEvents(animator->CurrentFrame, false); }

void Controller::OnSwitchFrame(int frame) { UpdateAllEvents(frame, true); }

void Controller::UpdateAllEvents(int frame, bool playEffects) {
  JoinListsIfNeeded();
  for (FrameEvent* frameEvent : allEvents_) frameEvent->ApplyFrameState(frame, playEffects);
}

// The pointers lead into the three lists' own elements, so they hold only as long as those lists
// are not resized.
List<Controller::FrameEvent*> Controller::GetAllFrameEvents() {
  List<FrameEvent*> events;
  for (auto& frameEvent : setSceneObjectsActive) events.Add(&frameEvent);
  for (auto& frameEvent : setTappableStates) events.Add(&frameEvent);
  for (auto& frameEvent : setGlowInTheDarkStates) events.Add(&frameEvent);
  return events;
}

// The lists may have grown or moved since they were joined, so the join is made afresh when its size is wrong.
void Controller::JoinListsIfNeeded() {
  const int count = setSceneObjectsActive.Count() + setTappableStates.Count() + setGlowInTheDarkStates.Count();
  if (!allEvents_.Empty() && allEvents_.Count() == count) return;
  allEvents_ = GetAllFrameEvents();
  // Each new join also fits the state tables to the animation, before any of them is indexed.
  for (FrameEvent* frameEvent : allEvents_) frameEvent->OnValidate(*this);
}

void Controller::OnEditorValidate() {
  if (!animator) return;
  // The number of frames comes from the animation, so without one the tables cannot be fitted.
  if (!animator->AnimationAsset) {
    Log::Error("Need to assign animation to {} for editor to work properly!", animator->node()->Name);
    return;
  }
  JoinListsIfNeeded();
}

template <class T>
void Controller::FrameEventOf<T>::OnValidate(const AnimationFrameEventController& controller) {
  // With no animation to count frames in, the tables stay as they were authored.
  if (!controller.animator || !controller.animator->AnimationAsset) return;
  // For an animation of 5 frames, a table of 3 states gains two default ones and a table of 7
  // loses its last two. The states that remain keep their frame numbers.
  const int frames = controller.animator->AnimationAsset->frameReferences.Count();
  while (frameStates.Count() < frames) frameStates.Add(T{});
  while (frameStates.Count() > frames) frameStates.RemoveAt(frameStates.Count() - 1);
}

void Controller::SetSceneObjectActiveEvent::ApplyFrameState(int frame, bool /*playEffects*/) {
  // `frame` is used as an index directly, so the table needs a state for every frame that the
  // animator can reach.
  const SetActiveEnum state = frameStates[frame];
  for (Ref<Node> target : targets) {
    if (state == SetActiveEnum::SetActive && !target->IsActiveSelf()) {
      target->SetActive(true);
      // The base thickness is worked out again only when a container really goes from hidden to
      // shown.
      if (Ref<ComponentContainer> cc = target->GetComponent<ComponentContainer>()) {
        cc->DepthSorting.CalculateBaseThickness();
      }
    } else if (state == SetActiveEnum::SetInactive && target->IsActiveSelf()) {
      target->SetActive(false);
    }
  }
}

// At the first frame the switches change silently; later frames switch them with their sounds and animations.
void Controller::SetTappableStateEvent::ApplyFrameState(int frame, bool playEffects) {
  const TappableObject::StateEnum state = frameStates[frame];
  for (Ref<Node> target : targets) {
    TappableObject* tappable = nullptr;
    // An `EffectObject` takes precedence over a `SceneObject` when a node has both.
    if (Ref<EffectObject> prop = target->GetComponent<EffectObject>()) {
      tappable = &prop->Tappable;
    } else if (Ref<SceneObject> sceneObject = target->GetComponent<SceneObject>()) {
      tappable = &sceneObject->Tappable;
    }
    if (!tappable) {
      Log::Error("SetTappableStateEvent doesn't support {} ({}) yet, but please add it!", "Node", target->Name);
      // One unsupported target is reported and passed over; the others still get their state.
      continue;
    }
    // The argument means "silently", the reverse of `playEffects`: the first frame passes false
    // and so switches with true.
    if (state == TappableObject::StateEnum::Off && tappable->IsOn()) tappable->TurnOff(!playEffects);
    if (state == TappableObject::StateEnum::On && !tappable->IsOn()) tappable->TurnOn(!playEffects);
  }
}

void Controller::SetGlowInTheDarkStateEvent::ApplyFrameState(int frame, bool /*playEffects*/) {
  const TappableObject::StateEnum state = frameStates[frame];
  for (Ref<Node> target : targets) {
    // Every target here must carry a `GlowInTheDark`; its enabled flag is read as the present
    // state.
    const Ref<GlowInTheDark> glow = target->GetComponent<GlowInTheDark>();
    if (state == TappableObject::StateEnum::Off && glow->IsEnabled()) glow->SetGlow(false);
    if (state == TappableObject::StateEnum::On && !glow->IsEnabled()) glow->SetGlow(true);
  }
}
