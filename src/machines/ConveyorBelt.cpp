/*
 * Carries things along a chain of straight sections by moving their transforms in the frame step,
 * and keeps sounds, animators and button pictures in line with the belt's state. Taps and power
 * changes set `currentSpeed`, `motion` and `hasPower_`; `ManagedTick` reads them, starts or stops
 * the belt where a handler left that open, and then moves the entries of `objectsMovingSection_`.
 * That list is fed by the attach and detach events of the section surfaces and, for things already
 * lying there, by the first frame. At a section's end a thing is handed to the next one, wrapping
 * round at the chain's ends.
 */
#include "machines/ConveyorBelt.h"

#include "behaviours/AnimationSwitcher.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(ConveyorBelt::SpeedEnum, None, Slow, Medium, Fast);
DESCRIBE_ENUM(ConveyorBelt::MotionEnum, None, Backward, Forward);
DESCRIBE_ENUM(ConveyorBelt::DirectionEnum, Right, Left, Up, Down, None);
DESCRIBE(ConveyorBelt::Section, void, Start, End, ForwardDirection, ReverseDirection, SectionSurface);
DESCRIBE(ConveyorBelt, ComponentContainer, speedUpButtons, speedDownButtons, stopButtons, onMoveAnimators,
         loopStartTransform, loopEndTransform, ButtonTapSound, OnMoveSoundLeft, OnMoveSoundRight, TurnOnSound,
         TurnOffSound, sections, currentSpeed, motion);
using BeltRecord = ConveyorBelt::SerializableConveyorBelt;
PERSIST(BeltRecord, ComponentContainer::SerializableBaseCC, SerializableConveyorBelt, currentSpeed, motion);

namespace {

/// Units a second that a speed carries things.
float CarrySpeed(ConveyorBelt::SpeedEnum speed) {
  switch (speed) {
    case ConveyorBelt::SpeedEnum::None: return 0;
    case ConveyorBelt::SpeedEnum::Slow: return 1.0f;
    case ConveyorBelt::SpeedEnum::Medium: return 2.4f;
    case ConveyorBelt::SpeedEnum::Fast: return 6.4f;
  }
  return 0;
}

// The enum's order matters: None to Fast count as 0 to 3, and that number sets the tolerance, the
// pitch, the animator speed and the picture index of the button switchers.
int Step(ConveyorBelt::SpeedEnum speed) { return static_cast<int>(speed); }

/// How near a section's end a thing counts as having reached it.
float Tolerance(ConveyorBelt::SpeedEnum speed) { return Step(speed) * 0.1f; }

float AnimatorSpeed(ConveyorBelt::SpeedEnum speed) {
  // Gives 0.7 for Slow, 1.7 for Medium and 4.5 for Fast, a wider last step to go with the jump in
  // `CarrySpeed`.
  return speed == ConveyorBelt::SpeedEnum::Fast ? Step(speed) + 1.5f : Step(speed) - 0.3f;
}

bool Arrived(ConveyorBelt::DirectionEnum axis, Vec2 at, Vec2 to, float tolerance) {
  using enum ConveyorBelt::DirectionEnum;
  // Only the section's main axis is compared, so a sloping section needs the axis on which its end
  // is clearly reached. For Right, with the end at x = 5 and a tolerance of 0.2, a thing has
  // arrived from x = 4.8 on. With None it never arrives.
  switch (axis) {
    case Right: return at.x >= to.x - tolerance;
    case Left: return at.x <= to.x + tolerance;
    case Up: return at.y >= to.y - tolerance;
    case Down: return at.y <= to.y + tolerance;
    case None: return false;
  }
  return false;
}

/// The height of a thing's foot above its origin, so that it rests on a section's line rather than sinks into it.
float Bottom(Ref<ComponentContainer> thing) {
  const Ref<PlaysetObject> object = thing.As<PlaysetObject>();
  return object && object->GroundBox() ? object->GroundBox()->GetLocalBottomLeft().y : 0;
}

Vec2 XY(Ref<Node> transform) {
  const Vec3 at = transform->Position();
  return {at.x, at.y};
}

}  // namespace

void ConveyorBelt::OnCreate() {
  AddParts(OnMoveSoundLeft, OnMoveSoundRight, ButtonTapSound, TurnOnSound, TurnOffSound);
  // Kept as the fixed base for both directions. `StartedMoving` computes the pitch from it afresh,
  // so repeated speed changes do not add up.
  baseBeltSoundPitch_ = OnMoveSoundLeft.Parameters.Pitch;
  ComponentContainer::OnCreate();
}

void ConveyorBelt::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  // Rebuilt from nothing, because a second activation would otherwise add the same switchers
  // again.
  speedUpButtonSwitchers_.Clear();
  speedDownButtonSwitchers_.Clear();
  for (const Ref<EffectObject>& button : speedUpButtons) {
    if (button) speedUpButtonSwitchers_.Add(button->GetComponent<AnimationSwitcher>());
  }
  for (const Ref<EffectObject>& button : speedDownButtons) {
    if (button) speedDownButtonSwitchers_.Add(button->GetComponent<AnimationSwitcher>());
  }
  Listen(true);
}

void ConveyorBelt::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  Listen(false);
}

void ConveyorBelt::Listen(bool listen) {
  // One function both adds and removes, so that the two sets of handlers cannot drift apart. A
  // button or surface connected here is released by the same line when the belt is deactivated.
  auto connect = [&](auto& event, auto handler) { listen ? event.Add(this, handler) : event.Remove(this, handler); };
  for (const Section& section : sections) {
    if (!section.SectionSurface) continue;
    connect(section.SectionSurface->DepthSorting.OnAttachPost, &ConveyorBelt::OnAttachPost);
    connect(section.SectionSurface->DepthSorting.OnDetachPost, &ConveyorBelt::OnDetachPost);
  }
  for (const Ref<EffectObject>& button : speedUpButtons) {
    if (button) connect(button->StatelessTappable.OnTapped, &ConveyorBelt::SpeedUp);
  }
  for (const Ref<EffectObject>& button : speedDownButtons) {
    if (button) connect(button->StatelessTappable.OnTapped, &ConveyorBelt::SpeedDown);
  }
  for (const Ref<EffectObject>& button : stopButtons) {
    if (button) connect(button->Tappable.OnTurnedOn, &ConveyorBelt::Stop);
  }
}

void ConveyorBelt::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // What a load put back on the belt travels on.
  for (const Section& section : sections) {
    if (!section.SectionSurface) continue;
    for (const Ref<Node>& child : section.SectionSurface->transform()->Children()) {
      if (auto object = child->GetComponent<PlaysetObject>()) StartMovingPostBounce(object);
    }
  }
  // A loaded speed is only a number until this call starts the sounds and animators. A belt with a
  // direction but no speed is left to `ManagedTick`, which starts it at Slow.
  if (currentSpeed != SpeedEnum::None && hasPower_) StartedMoving();
}

Shared<ComponentContainer::SerializableInternalCC> ConveyorBelt::ConstructSerializableObject() {
  return MakeShared<SerializableConveyorBelt>();
}

// The buttons.

void ConveyorBelt::SpeedUp() { SpeedTap(MotionEnum::Forward, speedUpButtonSwitchers_, speedDownButtonSwitchers_); }

void ConveyorBelt::SpeedDown() { SpeedTap(MotionEnum::Backward, speedDownButtonSwitchers_, speedUpButtonSwitchers_); }

void ConveyorBelt::SpeedTap(MotionEnum direction, List<Ref<AnimationSwitcher>>& own,
                            List<Ref<AnimationSwitcher>>& other) {
  // Example: a belt running forward at Medium goes to Slow on the first backward tap and to a stop
  // on the second; the third starts it backward at Slow.
  const MotionEnum opposite = direction == MotionEnum::Forward ? MotionEnum::Backward : MotionEnum::Forward;
  if (currentSpeed == SpeedEnum::None) {
    motion = direction;
    currentSpeed = SpeedEnum::Slow;
    for (const Ref<AnimationSwitcher>& switcher : own) {
      if (switcher) switcher->Tapped(Step(currentSpeed));
      ButtonTapSound.Play(-1, true);
    }
    return StartedMoving();
  }
  if (motion == opposite) {
    // The other direction's button first slows the belt down, and stops it from its slowest.
    currentSpeed = static_cast<SpeedEnum>(Step(currentSpeed) - 1);
    for (const Ref<AnimationSwitcher>& switcher : other) {
      if (switcher) switcher->SwitchInstant(Step(currentSpeed));
      ButtonTapSound.Play(-1, true);
    }
    if (currentSpeed != SpeedEnum::None) return StartedMoving();
    motion = MotionEnum::None;  // The next frame step stops it.
    return;
  }
  // There is no faster step, so the tap only applies the present state again.
  if (currentSpeed == SpeedEnum::Fast) return StartedMoving();
  currentSpeed = static_cast<SpeedEnum>(Step(currentSpeed) + 1);
  for (const Ref<AnimationSwitcher>& switcher : own) {
    if (switcher) switcher->Tapped(Step(currentSpeed));
    ButtonTapSound.Play(-1, true);
  }
  StartedMoving();
}

void ConveyorBelt::Stop(bool silently, bool /*remotely*/) {
  // A silent switch-on is not a press and must not halt the belt. A belt already at rest returns
  // too, which keeps the tap sound quiet when `ManagedTick` calls this frame after frame.
  if (silently || (currentSpeed == SpeedEnum::None && motion == MotionEnum::None)) return;
  currentSpeed = SpeedEnum::None;
  motion = MotionEnum::None;
  ButtonTapSound.Play(-1, true);
  SwitchAllInstant(0);
}

List<Ref<AnimationSwitcher>>& ConveyorBelt::CurrentGroup() {
  // No motion counts as forward, the same choice that `StartedMoving` makes for its sound loop.
  return motion == MotionEnum::Backward ? speedDownButtonSwitchers_ : speedUpButtonSwitchers_;
}

void ConveyorBelt::SwitchAllInstant(int index) {
  for (const Ref<AnimationSwitcher>& switcher : speedUpButtonSwitchers_) {
    if (switcher) switcher->SwitchInstant(index);
  }
  for (const Ref<AnimationSwitcher>& switcher : speedDownButtonSwitchers_) {
    if (switcher) switcher->SwitchInstant(index);
  }
}

// Power, start and stop.

void ConveyorBelt::TogglePower(bool powerOn, bool silent) {
  // A cut clears the speed but not `motion`, which is how the belt remembers its direction. The
  // speed itself is lost: a belt that ran at Fast comes back at Slow.
  hasPower_ = powerOn;
  if (!powerOn) {
    currentSpeed = SpeedEnum::None;
    return StoppedMoving(silent);
  }
  if (!moving_) return;  // The frame step starts it.
  if (currentSpeed == SpeedEnum::None) currentSpeed = SpeedEnum::Slow;
  StartedMoving();
}

void ConveyorBelt::StartedMoving() {
  // Runs on speed changes as well as on a real start, so the steps below must bear repeating: the
  // start-up sound plays only if neither loop is running, and a loop that is already playing gets
  // just a new pitch.
  hasPower_ = moving_ = true;
  if (!OnMoveSoundLeft.IsPlaying && !OnMoveSoundRight.IsPlaying) TurnOnSound.Play();
  const bool forward = motion != MotionEnum::Backward;
  PlaySoundLoop& loop = forward ? OnMoveSoundLeft : OnMoveSoundRight;
  // Slow keeps the base pitch, Medium adds 2/6 (about 0.33) and Fast adds 3/6 (0.5).
  const float pitch =
      currentSpeed == SpeedEnum::Slow ? baseBeltSoundPitch_ : baseBeltSoundPitch_ + Step(currentSpeed) / 6.0f;
  const Ref<SoundClip> startUp = TurnOnSound.Parameters.Clip;
  const float startUpLength = startUp ? startUp->Length() : 0;
  for (const Ref<MeshAnimator>& animator : onMoveAnimators) {
    if (!animator) continue;
    forward ? animator->Play(AnimatorSpeed(currentSpeed)) : animator->PlayReversed(AnimatorSpeed(currentSpeed));
    if (loop.AudioParams && loop.AudioParams->Source) loop.AudioParams->Source->Pitch = pitch;
    if (!loop.IsPlaying) loop.Play(startUpLength);  // It begins as the start-up sound ends.
  }
  // `StoppedMoving` switches these on to show that the belt rests, so they have to go off again
  // here.
  for (const Ref<EffectObject>& button : stopButtons) {
    if (button && button->Tappable.State == TappableObject::StateEnum::On) button->Tappable.TurnOff();
  }
  for (const Ref<AnimationSwitcher>& switcher : CurrentGroup()) {
    if (switcher) switcher->SwitchInstant(Step(currentSpeed));
  }
}

void ConveyorBelt::StoppedMoving(bool silent) {
  // `ManagedTick` calls this in every frame without motion. Once `moving_` is false the guard ends
  // those calls early, so the stop sound is not started over and over.
  if (!moving_ && !silent) return;
  // After a power cut the belt still means to move, so that it goes on when the power comes back.
  if (motion == MotionEnum::None) moving_ = false;
  TurnOnSound.Stop();
  OnMoveSoundLeft.Stop();
  OnMoveSoundRight.Stop();
  TurnOffSound.Play();
  for (const Ref<MeshAnimator>& animator : onMoveAnimators) {
    if (animator) animator->Stop();
  }
  for (const Ref<EffectObject>& button : stopButtons) {
    if (button) button->Tappable.TurnOn(true);
  }
  SwitchAllInstant(0);
}

// Carrying.

void ConveyorBelt::ManagedTick() {
  // Carried things keep their entries and places while the power is off, and travel on from there
  // when it returns.
  if (!hasPower_) {
    for (const Ref<MeshAnimator>& animator : onMoveAnimators) {
      if (animator) animator->Stop();
    }
    return;
  }
  // Handles the stop that a tap only announced by clearing `motion`. It has to come before the
  // carrying below, which would take a missing motion for backward.
  if (motion == MotionEnum::None) {
    Stop();
    StoppedMoving();
    return;
  }
  // Reached by a belt that has a direction but has not started, such as a new one, whose `motion`
  // is Forward by default.
  if (!moving_ && currentSpeed == SpeedEnum::None) {
    currentSpeed = SpeedEnum::Slow;
    for (const Ref<AnimationSwitcher>& switcher : CurrentGroup()) {
      if (switcher) switcher->SwitchInstant(1);
    }
    StartedMoving();
  }

  const bool forward = motion == MotionEnum::Forward;
  const float tolerance = Tolerance(currentSpeed);
  const float step = CarrySpeed(currentSpeed) * Time::Delta();
  // Runs from the back because entries may be removed on the way: `RemoveAt(i)` then shifts only
  // entries already handled.
  for (int i = objectsMovingSection_.Count() - 1; i >= 0; --i) {
    if (i >= objectsMovingSection_.Count()) continue;  // A hand-over below shortened the list.
    // A copy, since a hand-over can fire the detach and attach handlers, which remove the list's
    // entry and add it anew. A reference into the list could then point at another thing.
    MovingObject entry = objectsMovingSection_[i];
    if (!entry.CC) {
      objectsMovingSection_.RemoveAt(i);
      continue;
    }
    // `FindSection` found no surface for this thing, so it stays listed but is not moved.
    if (!entry.CurrentSection) continue;
    const float bottom = Bottom(entry.CC);
    const Section& section = *entry.CurrentSection;
    // Shifts the path so that the foot, not the origin, follows the section's line. With a foot
    // 0.5 below the origin, `bottom` is -0.5 and both ends move up by 0.5.
    Vec2 from = XY(section.Start) - Vec2{0, bottom};
    Vec2 to = XY(section.End) - Vec2{0, bottom};
    if (!forward) std::swap(from, to);
    const DirectionEnum axis = forward ? section.ForwardDirection : section.ReverseDirection;
    const Vec2 dir = Normalized(to - from);

    const Ref<Node> thing = entry.CC->transform();
    if (Arrived(axis, XY(thing), to, tolerance)) {
      ObjectReachedDestination(entry, bottom);
      // Looked up again by the thing itself, as its place in the list may have changed. `from`,
      // `to` and `dir` still belong to the old section; the new one guides the thing from the next
      // frame on.
      const int index = objectsMovingSection_.FindIndex([&](const MovingObject& e) { return e.CC == entry.CC; });
      if (index >= 0) {
        objectsMovingSection_[index].CurrentSection = entry.CurrentSection;
        objectsMovingSection_[index].CurrentSectionIndex = entry.CurrentSectionIndex;
      }
    }
    const Vec2 at = XY(thing);
    const Vec2 candidate = at + dir * step;
    // Keeps a long frame from overshooting the end: with 0.05 left and a step of 0.12, the thing
    // lands exactly on `to`.
    const Vec2 goal = Distance(candidate, at) > Distance(to, at) ? to : candidate;
    CSTransform::SetXAndY(thing, goal.x, goal.y);
  }
}

void ConveyorBelt::ObjectReachedDestination(MovingObject& entry, float bottom) {
  if (motion == MotionEnum::None || sections.Empty()) return;
  const int last = sections.Count() - 1;
  const Ref<Node> thing = entry.CC->transform();
  if (motion == MotionEnum::Forward) {
    // With three sections, index 2 wraps to 0 here, and 0 wraps to 2 in the backward branch. The
    // jump to a loop transform happens only on such a wrap; without that transform the thing stays
    // where it is.
    entry.CurrentSectionIndex = (entry.CurrentSectionIndex + 1) % sections.Count();
    if (loopStartTransform && entry.CurrentSectionIndex == 0) {
      const Vec2 start = XY(loopStartTransform);
      CSTransform::SetXAndY(thing, start.x, start.y - bottom);
    }
  } else {
    entry.CurrentSectionIndex = entry.CurrentSectionIndex - 1 < 0 ? last : entry.CurrentSectionIndex - 1;
    if (loopEndTransform && entry.CurrentSectionIndex == last) {
      const Vec2 end = XY(loopEndTransform);
      CSTransform::SetXAndY(thing, end.x, end.y - bottom);
    }
  }
  // Entries hold pointers into `sections`, so that list must not grow or be reordered while
  // anything is carried.
  entry.CurrentSection = &sections[entry.CurrentSectionIndex];
  const Ref<VudizSurface> surface = entry.CurrentSection->SectionSurface;
  // Without a surface the thing keeps its old parent and only its section changes.
  if (!surface) return;
  entry.CC->DepthSorting.AttachToParentDepthSorter(surface->transform());
  // The newcomer changes the drawing order among its new neighbours, so they are sorted again.
  for (const Ref<Node>& child : surface->transform()->Children()) {
    if (auto container = child->GetComponent<ComponentContainer>()) container->DepthSorting.Sort();
  }
}

void ConveyorBelt::OnAttachPost(Ref<ComponentContainer> attacher) {
  const Ref<PlaysetObject> object = attacher.As<PlaysetObject>();
  if (!object) return;
  // What is dropped on the belt sets off when its landing bounce ends.
  if (object->PostBounce.Empty()) return StartMovingPostBounce(object);
  object->PostBounce.Set(this, &ConveyorBelt::StartMovingPostBounce);
}

void ConveyorBelt::StartMovingPostBounce(Ref<PlaysetObject> po) {
  // A thing may come both from the first frame's search and from an attach event. A second entry
  // would move it twice a frame, and `OnDetachPost` removes only one.
  if (!po || objectsMovingSection_.FindIndex([&](const MovingObject& e) { return e.CC == po; }) >= 0) return;
  MovingObject entry{.CC = po};
  FindSection(entry);
  objectsMovingSection_.Add(entry);
  po->PostBounce.Clear();
}

void ConveyorBelt::OnDetachPost(Ref<ComponentContainer> detacher) {
  for (int i = objectsMovingSection_.Count() - 1; i >= 0; --i) {
    if (objectsMovingSection_[i].CC != detacher) continue;
    objectsMovingSection_.RemoveAt(i);
    return;
  }
}

void ConveyorBelt::FindSection(MovingObject& entry) const {
  // Matches by direct parent. A thing whose parent is no section's surface leaves the entry with a
  // null section.
  const Ref<Node> parent = entry.CC->transform()->Parent();
  for (int i = 0; i < sections.Count(); ++i) {
    if (!sections[i].SectionSurface || sections[i].SectionSurface->transform() != parent) continue;
    entry.CurrentSection = &sections[i];
    entry.CurrentSectionIndex = i;
    return;
  }
}

// The record.

BeltRecord::Record BeltRecord::Clone(Record target) const {
  auto copy = GetObjAsType<BeltRecord>(target);
  copy->currentSpeed = currentSpeed;
  copy->motion = motion;
  return SerializableBaseCC::Clone(copy);
}

void BeltRecord::Save() {
  // The enums are stored as their numbers, so renumbering them would change the meaning of
  // existing records.
  currentSpeed = static_cast<int>(Live<ConveyorBelt>().currentSpeed);
  motion = static_cast<int>(Live<ConveyorBelt>().motion);
  SerializableBaseCC::Save();
}

void BeltRecord::Load() {
  // Sets only the fields; sounds, animators and movement follow in `OnFirstFrame` and the frame
  // step.
  Live<ConveyorBelt>().currentSpeed = static_cast<ConveyorBelt::SpeedEnum>(currentSpeed);
  Live<ConveyorBelt>().motion = static_cast<ConveyorBelt::MotionEnum>(motion);
  SerializableBaseCC::Load();
}
