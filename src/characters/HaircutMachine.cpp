/*
 * Runs the salon chair's dome, from the moment someone sits down to the finished haircut.
 * Attaching a character to the chair makes it the current sitter, and each tick then limits the
 * dome's travel to the height of that sitter's hair. Letting go of the dome starts one of two
 * routines: one lowers it, changes the hair, waits and hands over to the other, which raises it.
 * Both routines hold the dome's TouchBusy flag while it moves, and they suspend the height
 * tracking, because the limit is computed from the dome's own position.
 */
#include "characters/HaircutMachine.h"

#include "characters/Character.h"
#include "characters/HairSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "presentation/scenery/SceneObject.h"

DESCRIBE(HaircutMachine, ComponentContainer, HairDome, DomeOffsetY, DomeMaxExtension, DomeTouchParser, Chair,
         OnChangeParticles, ChangeTime, SelectionWheel, HairAssets);
PERSIST(HaircutMachine::SerializableHaircutMachine, ComponentContainer::SerializableBaseCC, SerializableHaircutMachine,
        serializableImageWheel);

namespace {

constexpr float kDomeLerpSpeed = 8;
constexpr Vec2 kDomeRestingTarget{0, -0.4f};
constexpr float kDomeTapSeconds = 0.25f;  ///< A shorter touch of the dome is a tap, which gives a haircut at once.
constexpr float kDomeCheckSeconds = 0.1f;
// Frames of the dome's touch animator. MoveDome jumps to one as the move begins, not when the dome
// arrives.
constexpr int kDomeUpFrame = 0, kDomeDownFrame = 1;

}  // namespace

void HaircutMachine::OnCreate() {
  AddParts(SelectionWheel);
  HairDome->Drag.LerpSpeed = kDomeLerpSpeed;
  HairDome->Drag.LerpTarget = kDomeRestingTarget;
  ComponentContainer::OnCreate();
}

void HaircutMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // Kept before sitters already on the chair are taken up, since from then on ManagedTick
  // overwrites MinY. OnDetachedFromChair puts this value back.
  originalMinY_ = HairDome->Drag.MinY;
  SelectionWheel.OnFirstFrame();
  for (Ref<Node> child : Chair->transform()->Children()) {
    if (auto character = child->GetComponent<Character>()) OnAttachedToChair(character);
  }
}

void HaircutMachine::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  SelectionWheel.OnEnabled();
  DomeTouchParser->OnPick.Add(this, &HaircutMachine::OnPick);
  DomeTouchParser->OnRelease.Add(this, &HaircutMachine::OnDomeDropped);
  DomeTouchParser->OnForceRelease.Add(this, &HaircutMachine::OnDomeDropped);
  Chair->DepthSorting.OnAttachPost.Add(this, &HaircutMachine::OnAttachedToChair);
  Chair->DepthSorting.OnDetachPost.Add(this, &HaircutMachine::OnDetachedFromChair);
}

void HaircutMachine::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  SelectionWheel.OnDisabled();
  // On the way down the parser or the chair may already be gone, so each is checked before its
  // handlers are removed.
  if (DomeTouchParser) {
    DomeTouchParser->OnPick.Remove(this, &HaircutMachine::OnPick);
    DomeTouchParser->OnRelease.Remove(this, &HaircutMachine::OnDomeDropped);
    DomeTouchParser->OnForceRelease.Remove(this, &HaircutMachine::OnDomeDropped);
  }
  if (Chair) {
    Chair->DepthSorting.OnAttachPost.Remove(this, &HaircutMachine::OnAttachedToChair);
    Chair->DepthSorting.OnDetachPost.Remove(this, &HaircutMachine::OnDetachedFromChair);
  }
}

/// The dome may be pulled down as far as the sitter's hair.
void HaircutMachine::ManagedTick() {
  if (!trackCharY_ || DomeTouchParser->IsTouching() || !currentCharacter_) return;
  // MinY is a distance downwards, which GiveHaircut subtracts from the start height. With the dome
  // at y 5, the hair at 3, an offset of 0.5 and a maximum extension of 2, the reach is 2, the sum
  // 2.5, and MinY becomes 2. A dome already pulled down would give a smaller reach, so nothing is
  // computed while it is being touched.
  const float reach = HairDome->transform()->Position().y - currentCharacter_->FrontHairSpot->transform()->Position().y;
  HairDome->Drag.MinY = std::min(reach + DomeOffsetY, DomeMaxExtension);
}

Shared<ComponentContainer::SerializableInternalCC> HaircutMachine::ConstructSerializableObject() {
  return MakeShared<SerializableHaircutMachine>();
}

void HaircutMachine::OnAttachedToChair(Ref<ComponentContainer> object) {
  const auto character = object.As<Character>();
  if (!character) return;
  currentCharacter_ = character;
  if (character->FrontHairSpot) trackCharY_ = true;
  if (DomeTouchParser->IsTouching()) DomeTouchParser->ForceRelease();
}

void HaircutMachine::OnDetachedFromChair(Ref<ComponentContainer> object) {
  if (!currentCharacter_ || object != currentCharacter_) return;
  currentCharacter_ = nullptr;
  HairDome->Drag.MinY = originalMinY_;
  // Clearing the second flag too keeps a routine that is still running from switching tracking on
  // again for an empty chair.
  trackCharY_ = trackCharYTempDisabled_ = false;
}

void HaircutMachine::OnPick(const VTouch& /*touch*/, bool /*inside*/) { domePickTime_ = Time::Now(); }

/// A tap, or a drag that brings the dome's opening onto the sitter's hair, gives the haircut. Otherwise the dome goes
/// back up.
void HaircutMachine::OnDomeDropped(const VTouch& /*touch*/, bool /*inside*/) {
  // The pick time is emptied on use, so a release and a forced release of the same touch start
  // only one routine. A pick at 10.0 and a release at 10.2 last 0.2 seconds and count as a tap.
  if (!domePickTime_) return;
  const bool tapped = Time::Now() - *std::exchange(domePickTime_, std::nullopt) < kDomeTapSeconds;
  bool attach = false;
  if (currentCharacter_) {
    const Ref<HairSpot> hair = currentCharacter_->FrontHairSpot;
    const Ref<CollisionArea> opening = HairDome->Blocker.BlockerArea;
    // A tap needs only a sitter. A drag also needs active tracking, a hair spot and an opening to
    // compare it with.
    attach = tapped || (trackCharY_ && hair && opening && hair->Hairea->Touches(opening));
  }
  StartCountedRoutine(attach ? GiveHaircut(currentCharacter_) : RaiseDome());
}

void HaircutMachine::PauseTracking() {
  if (!trackCharY_) return;
  trackCharY_ = false;
  // Remembers that tracking was on, so that ResumeTracking does not start it for a chair where it
  // was off before the pause.
  trackCharYTempDisabled_ = true;
}

void HaircutMachine::ResumeTracking() {
  if (!trackCharYTempDisabled_) return;
  trackCharYTempDisabled_ = false;
  trackCharY_ = true;
}

Routine HaircutMachine::GiveHaircut(Ref<Character> customer) {
  PauseTracking();
  if (!customer) Log::Error("You're trying to use AttachDome without having set CurChar first!");
  const Draggable& drag = HairDome->Drag;
  const Vec2 target{drag.StartPosition.x, drag.StartPosition.y - drag.MinY};
  if (customer && customer->TouchParser) customer->TouchParser->TouchBusy = true;
  DomeTouchParser->TouchBusy = true;
  co_await MoveDome(target, kDomeDownFrame);
  ResumeTracking();

  // An index outside HairAssets leaves the hair as it is, but the particles, the wait and the
  // raising still follow.
  const int chosen = SelectionWheel.curIndex.center;
  if (customer && customer->FrontHairSpot && chosen >= 0 && chosen < HairAssets.Count())
    customer->FrontHairSpot->ChangeHair(HairAssets[chosen], true, true);
  if (OnChangeParticles) OnChangeParticles->Play();
  co_await Seconds(ChangeTime);
  // The dome and the sitter are still marked busy here; RaiseDome is what clears both flags.
  StartCountedRoutine(RaiseDome());
}

Routine HaircutMachine::RaiseDome() {
  PauseTracking();
  if (currentCharacter_ && currentCharacter_->TouchParser) currentCharacter_->TouchParser->TouchBusy = false;
  DomeTouchParser->TouchBusy = true;
  co_await MoveDome({}, kDomeUpFrame);
  DomeTouchParser->TouchBusy = false;
  ResumeTracking();
}

/// To `target`, or to its resting place for none.
Routine HaircutMachine::MoveDome(Vec2 target, int frame) {
  // Arrival is polled every 0.1 seconds and on the vertical axis only, so the caller may go on
  // slightly after the dome has arrived, and a sideways remainder does not hold it up.
  Draggable& drag = HairDome->Drag;
  if (drag.OnTouchAnimator) drag.OnTouchAnimator->Jump(frame);
  drag.LerpTo(true, target);
  while (!drag.HasLerpedToTarget(Draggable::Axis::Y, target)) co_await Seconds(kDomeCheckSeconds);
}

Shared<ComponentContainer::SerializableInternalCC> HaircutMachine::SerializableHaircutMachine::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableHaircutMachine>(target);
  copy->serializableImageWheel = serializableImageWheel;
  return SerializableBaseCC::Clone(copy);
}

void HaircutMachine::SerializableHaircutMachine::Save() {
  serializableImageWheel.Save(Live<HaircutMachine>().SelectionWheel);
  SerializableBaseCC::Save();
}

void HaircutMachine::SerializableHaircutMachine::Load() {
  serializableImageWheel.Load(Live<HaircutMachine>().SelectionWheel);
  SerializableBaseCC::Load();
}
