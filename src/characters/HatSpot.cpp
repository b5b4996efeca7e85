/*
 * Connects a hat spot's depth sorter to the wearer. The sorter's attach and detach events drive
 * AddHat and RemoveHat, which keep the current hat, the character's hat ID and the front hair in
 * step. AddHat also chooses between setting a hat in place directly and letting it move there in a
 * routine. The subscriptions made in OnActivate are undone in OnDeactivate, as is the entry in
 * AllHatSpots.
 */
#include "characters/HatSpot.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/HairSpot.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HatSpot, HeadSpot);

namespace {

constexpr float kHatSoundAfterEnable = 0.1f;  ///< Seconds: a hat put on while it loads makes no sound.
constexpr float kHatSurpriseSeconds = 1;

}  // namespace

void HatSpot::OnCreate() {
  ComponentContainer::OnCreate();
  HatArea = GetSafeComponent<CollisionArea>();
}

void HatSpot::OnActivate() {
  HeadSpot::OnActivate();
  AllHatSpots.Add(this);
  DepthSorting.OnAttachPost.Add(this, &HatSpot::AddHat);
  DepthSorting.OnDetachPost.Add(this, &HatSpot::RemoveHat);
  // An owner that does not mirror with the drag direction never triggers CounterMirror.
  if (Owner && Owner->Drag.MirrorInDragDirection != Draggable::MirrorDirection::Nope)
    Owner->ScaleComponent.OnMirrored.Add(this, &HatSpot::CounterMirror);
}

void HatSpot::OnDeactivate() {
  HeadSpot::OnDeactivate();
  AllHatSpots.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &HatSpot::AddHat);
  DepthSorting.OnDetachPost.Remove(this, &HatSpot::RemoveHat);
  if (Owner) Owner->ScaleComponent.OnMirrored.Remove(this, &HatSpot::CounterMirror);
}

void HatSpot::SetCurrentHat(Ref<Item> hat) {
  currentHat_ = hat;
  if (Ref<Character> character = Wearer()) character->UpdateCurrentHatID(hat);
}

void HatSpot::AddHat(Ref<ComponentContainer> object) {
  const Ref<Item> hat = object.As<Item>();
  if (!hat) return;
  SetCurrentHat(hat);
  // A hat enabled 0.05 seconds ago stays silent, while one enabled 0.5 seconds ago is heard.
  if (Time::Now() - hat->TimeEnabled > kHatSoundAfterEnable)
    AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_AttachHat, hat->transform()));

  // A hat that is still loading gets its final pose directly, without the routine that PlaceHat
  // starts.
  if (hat->IsLoading()) {
    SetHatPositionAndRotationImmediately(hat);
  } else {
    WhileUpright([&] { PlaceHat(hat); });
  }
  hat->Attachable.Hatimate(ItemAnimator::StateEnum::Held);

  const Ref<Character> character = Wearer();
  if (character && character->FrontHairSpot && !hat->Attachable.ShouldHatShowHairAndEars)
    character->FrontHairSpot->SetHairVisibleByHat(false);
  if (FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Surprised, kHatSurpriseSeconds);
}

void HatSpot::PlaceHat(Ref<ComponentContainer> object) {
  const Ref<Item> hat = object.As<Item>();
  if (!hat) return;
  // The routine is started only while the app is playing; otherwise the pose is set directly.
  if (!App::IsPlaying()) {
    SetHatPositionAndRotationImmediately(hat);
    return;
  }
  const AttachableComponent& attachable = hat->Attachable;
  hat->StartCountedRoutine(hat->MoveToPivotAndRotate(attachable.HatRotation, attachable.HatPivotTransform));
}

void HatSpot::SetHatPositionAndRotationImmediately(Ref<Item> hat) {
  PlaceAtOnce(hat, hat->Attachable.HatRotation, hat->Attachable.HatPivotTransform);
}

void HatSpot::RemoveHat(Ref<ComponentContainer> object) {
  const Ref<Item> hat = object.As<Item>();
  const Ref<Character> character = Wearer();
  // The same test as in AddHat, so only a hat that hid the front hair brings it back.
  if (hat && character && character->FrontHairSpot && !hat->Attachable.ShouldHatShowHairAndEars)
    character->FrontHairSpot->SetHairVisibleByHat(true);
  SetCurrentHat(nullptr);
}

// Flips its own x scale to cancel the owner's flip. The argument is ignored, so this relies on one
// event per flip: x goes from 1 to -1, and the next event takes it back to 1.
void HatSpot::CounterMirror(bool /*mirrored*/) {
  Vec3 scale = transform()->LocalScale();
  scale.x = -scale.x;
  transform()->SetLocalScale(scale);
}

// Touches only the hair; the current hat stays recorded.
void HatSpot::Reset() {
  const Ref<Character> character = Wearer();
  if (character && character->FrontHairSpot) character->FrontHairSpot->SetHairVisibleByHat(true);
}
