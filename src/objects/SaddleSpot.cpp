/*
 * Keeps track of the one saddle on this spot and fits it in place. The attach and detach events of
 * `DepthSorting` drive it: attaching pushes out the previous saddle, then moves the new one to its
 * pivot, and the strap is fitted once it arrives. A saddle that is being loaded skips the move and
 * goes straight to that last step. `AllSaddleSpots` lists the spots between their activation and
 * deactivation.
 */
#include "objects/SaddleSpot.h"

#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "objects/TrialPose.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SaddleSpot, ComponentContainer, ShowStrap, StrapPosition);

void SaddleSpot::OnCreate() {
  ComponentContainer::OnCreate();
  SaddleArea = GetSafeComponent<CollisionArea>();
}

void SaddleSpot::OnActivate() {
  AllSaddleSpots.Add(this);
  DepthSorting.OnAttachPost.Add(this, &SaddleSpot::AddSaddle);
  DepthSorting.OnDetachPost.Add(this, &SaddleSpot::RemoveSaddle);
}

void SaddleSpot::OnDeactivate() {
  AllSaddleSpots.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &SaddleSpot::AddSaddle);
  DepthSorting.OnDetachPost.Remove(this, &SaddleSpot::RemoveSaddle);
}

void SaddleSpot::AddSaddle(Ref<ComponentContainer> object) {
  // The new saddle is stored before the old one is detached, so a RemoveSaddle call for the old
  // one does not clear it. Something that is not an Item leaves this empty, yet still pushes out
  // the old saddle.
  const Ref<Item> previous = std::exchange(currentSaddle, object.As<Item>());
  // A previous saddle that already has another parent is left where it is.
  if (previous && previous != object && previous->ParentContainer() == this) {
    previous->StopAllRoutinesAndCleanDelegates();
    previous->DepthSorting.DetachFromParentDepthSorter();
    previous->BoxCastDown();
  }
  if (!currentSaddle) return;

  if (currentSaddle->IsLoading()) {
    OnSaddleReachedDestination(currentSaddle);
  } else {
    PlaceSaddle(currentSaddle);
  }
  currentSaddle->Attachable.SafeAnimate(ItemAnimator::StateEnum::Held);
  // The first second after a scene loads is left out, so saddles attached during setup set off no
  // sparkle or sound.
  if (Time::SinceSceneLoad() > 1 && !Item::IsOnStartScreen()) Celebrate();
}

void SaddleSpot::PlaceSaddle(Ref<Item> saddle) {
  // The saddle follows the slope of the back, so its angle is worked out with the spot level.
  TrialPose trial(transform());
  CSTransform::SetVudizEulerAngleZ(transform(), 0);
  saddle->StartCountedRoutine(saddle->MoveToPivotAndRotate(0, saddle->Attachable.SaddleTransform));
  if (saddle->TouchParser) saddle->TouchParser->ActivateAlternativeArea();
  saddle->PostMoveToPivotAndRotate.Set(this, &SaddleSpot::OnSaddleReachedDestination);
}

void SaddleSpot::OnSaddleReachedDestination(Ref<PlaysetObject> saddle) {
  // Without a strap to show, the held state is not passed on here either.
  if (!ShowStrap) return;
  const AttachableComponent& attachable = saddle.As<Item>()->Attachable;
  attachable.Saddlemate(ItemAnimator::StateEnum::Held);
  if (attachable.StrapTransform) CSTransform::SetLocalXAndYVector(attachable.StrapTransform, StrapPosition);
}

void SaddleSpot::Celebrate() const {
  auto general = ResourcePackageGeneral::Instance();
  Instantiate(general->Pfx_SparkleQuickGold, transform()->Position() - Vec3(0, 0, 5));
  AudioManager::Play(AudioParams::Create(general->Sfx_PartyPopper));
}

void SaddleSpot::RemoveSaddle(Ref<ComponentContainer> object) {
  if (auto saddle = object.As<Item>()) saddle->Attachable.Saddlemate(ItemAnimator::StateEnum::Default);
  // Only the current saddle clears the field; a replaced one that detaches late has no effect on
  // its successor.
  if (object == currentSaddle) currentSaddle = nullptr;
}
