/*
 * Sells smoothies from a limited stock: the selector picks a flavour, pressing the button hides
 * it, and releasing it starts the mixing. SpawnObject only sets timers and starts the animations;
 * Tick counts the timers down, opens the door, spawns the item and later closes the door. While
 * idle with stock left, Tick also restores the selector and button every frame, so new stock takes
 * effect by itself. mixingSmoothie_ separates these two phases and blocks further presses.
 */
#include "food/SmoothieRobot.h"

#include "behaviours/ShakeBehaviour.h"
#include "characters/FaceAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(SmoothieRobot, Behaviour, spawner, selectionButton, spawnButton, hideSpawnButtonUntilSpawn, blenderAnimators,
         faceAnimator, shakeBehaviours, doorAnimator, smoothieColors, emptyScreen);

namespace {

constexpr float kMinBlinkPause = 5, kMaxBlinkPause = 15;  ///< Seconds.
constexpr float kBlinkTime = 0.1f, kLookUpTime = 0.5f, kHappyTime = 0.5f;
constexpr float kDoorOpensBefore = 0.25f;  ///< Seconds before the smoothie comes out.
constexpr float kDoorClosesAfter = 1;      ///< Seconds after the face returns.
constexpr float kMixWithoutBlender = 1;

void ShowRenderer(Ref<MeshRenderer> renderer, bool show) {
  if (renderer) renderer->SetEnabled(show);
}

}  // namespace

int SmoothieRobot::Stock() const { return spawner ? spawner->SpawnerComponent.GetRemainingSpawnCount() : 0; }

// The selector's frame is also the index into smoothieColors, the forced spawn index and the
// indicator's frame, so all of these must keep the same order.
int SmoothieRobot::Flavour() const { return selectionButton ? selectionButton->StepTappable.CurrentFrame : 0; }

void SmoothieRobot::OnActivate() {
  if (spawnButton) {
    spawnButton->OnPick.Add(this, &SmoothieRobot::SpawnButtonDown);
    spawnButton->OnRelease.Add(this, &SmoothieRobot::SpawnObject);
    spawnButtonRenderer_ = spawnButton->GetComponent<MeshRenderer>();
  }
  if (selectionButton) selectionButton->StatelessTappable.OnTapped.Add(this, &SmoothieRobot::LookUp);
  if (spawner) spawner->SpawnerComponent.OnSpawnedItem.Add(this, &SmoothieRobot::OnSpawnedItem);
  if (emptyScreen) emptyScreenRenderer_ = emptyScreen->GetComponent<MeshRenderer>();
  // Emptied first, or a second activation would add the same meshes again.
  blenderMeshes_.Clear();
  for (const Ref<MeshAnimator>& animator : blenderAnimators) {
    blenderMeshes_.Add(animator ? animator->GetComponent<SvgMeshInterface>() : Ref<SvgMeshInterface>());
  }
  blinkTimer_ = Random::Float(kMinBlinkPause, kMaxBlinkPause);
}

void SmoothieRobot::OnDeactivate() {
  if (spawnButton) {
    spawnButton->OnPick.Remove(this, &SmoothieRobot::SpawnButtonDown);
    spawnButton->OnRelease.Remove(this, &SmoothieRobot::SpawnObject);
  }
  if (selectionButton) selectionButton->StatelessTappable.OnTapped.Remove(this, &SmoothieRobot::LookUp);
  if (spawner) spawner->SpawnerComponent.OnSpawnedItem.Remove(this, &SmoothieRobot::OnSpawnedItem);
}

void SmoothieRobot::OnFirstFrame() {
  // A drawing's renderer comes with its mesh, which may be made after the robot's activation.
  if (spawnButton && !spawnButtonRenderer_) spawnButtonRenderer_ = spawnButton->GetComponent<MeshRenderer>();
  if (emptyScreen && !emptyScreenRenderer_) emptyScreenRenderer_ = emptyScreen->GetComponent<MeshRenderer>();
  ColorBlenders();
  if (selectionButton) {
    const List<Ref<MeshAnimator>>& extras = selectionButton->StepTappable.ExtraAnimators;
    if (extras.Count() > 0 && extras[0])
      selectionIndicatorMesh_ = extras[0]->GetComponentInChildren<SvgMeshInterface>();
  }
  StartRoutine(PostStart());
}

Routine SmoothieRobot::PostStart() {
  co_await NextFrame();
  // With stock, Tick sets up the button and selector itself. Without it, Tick returns before
  // unlocking, so the lock set below holds until there is stock.
  if (Stock() != 0) co_return;
  OnRemainingSpawnCountZero();
  LockSelector(true);
  if (selectionIndicatorMesh_) selectionIndicatorMesh_->ResetMesh();
}

void SmoothieRobot::ColorBlenders() {
  const int flavour = Flavour();
  // A flavour without a colour leaves the blenders as they are.
  if (flavour < 0 || flavour >= smoothieColors.Count()) return;
  for (const Ref<SvgMeshInterface>& mesh : blenderMeshes_) {
    if (mesh) mesh->SetColor(smoothieColors[flavour]);
  }
}

void SmoothieRobot::LockSelector(bool lock) {
  if (!selectionButton) return;
  if (Ref<TouchInputParser> parser = selectionButton->StepTappable.TouchParserToLock) parser->TouchBusy = lock;
}

void SmoothieRobot::ShowFace(CharacterExpression expression) {
  if (faceAnimator) faceAnimator->SetExpressionAndStay(expression);
}

void SmoothieRobot::LookUp() {
  ShowFace(CharacterExpression::Sleepy);
  // Tick brings back the neutral face when this runs out, and does not blink until then.
  returnFaceTimer_ = kLookUpTime;
}

void SmoothieRobot::NeutralFace() { ShowFace(CharacterExpression::Neutral); }

// Tick calls this only while no temporary face is showing, so the countdown pauses during other
// expressions and a blink cannot cut them short.
void SmoothieRobot::BlinkOnTimer() {
  if (blinkTimer_ > 0) {
    blinkTimer_ -= Time::Delta();
    return;
  }
  ShowFace(CharacterExpression::Blink);
  returnFaceTimer_ = kBlinkTime;
  blinkTimer_ = Random::Float(kMinBlinkPause, kMaxBlinkPause);
}

void SmoothieRobot::SpawnButtonDown(const VTouch& /*touch*/, bool /*inside*/) {
  if (mixingSmoothie_ || Stock() <= 0) return;
  ShowRenderer(spawnButtonRenderer_, false);
  // Tick would show the button again on the next frame; with hideSpawnButtonUntilSpawn, this flag
  // keeps it hidden until an item has come out.
  isWaitingForSpawn_ = true;
}

void SmoothieRobot::SpawnObject(const VTouch& /*touch*/, bool /*inside*/) {
  if (Stock() <= 0 || mixingSmoothie_) return;
  LockSelector(true);
  mixingSmoothie_ = true;
  doorOpening_ = false;
  const Ref<MeshAnimator> first = blenderAnimators.Count() > 0 ? blenderAnimators[0] : Ref<MeshAnimator>();
  // The first blender's animation sets the length of the whole mix. If it lasts 2 s, the door
  // starts to open with 0.25 s left, at about 1.75 s, the smoothie comes out at 2 s and the door
  // closes at 3 s. Without an animation the mix takes 1 s.
  animationTimer_ = first && first->Animation() ? first->Animation()->Duration() : kMixWithoutBlender;
  ColorBlenders();
  for (const Ref<MeshAnimator>& animator : blenderAnimators) {
    if (animator) animator->PlayFromFrame(0, 1);
  }
  ShowFace(CharacterExpression::Surprised);
  returnFaceTimer_ = animationTimer_;
  closeDoorTimer_ = animationTimer_ + kDoorClosesAfter;
  if (spawner) {
    // Stopped first, so that the sound starts from the beginning if it is still playing from the
    // last order.
    spawner->OnTouchSound.Stop();
    spawner->OnTouchSound.Play();
  }
}

void SmoothieRobot::OnSpawnedItem(Ref<Item> /*item*/) {
  // The selector needs no lock here: SpawnObject locked it, and Tick does not unlock it while the
  // stock is below one.
  if (Stock() < 1) {
    OnRemainingSpawnCountZero();
    if (selectionIndicatorMesh_) selectionIndicatorMesh_->ResetMesh();
  }
  isWaitingForSpawn_ = false;
}

void SmoothieRobot::OnRemainingSpawnCountZero() {
  ShowRenderer(emptyScreenRenderer_, true);
  ShowRenderer(spawnButtonRenderer_, false);
}

void SmoothieRobot::OnRemainingSpawnCountNotZero() {
  ShowRenderer(emptyScreenRenderer_, false);
  const bool keptHidden = hideSpawnButtonUntilSpawn && isWaitingForSpawn_;
  ShowRenderer(spawnButtonRenderer_, !mixingSmoothie_ && !keptHidden);
}

void SmoothieRobot::Tick() {
  const float delta = Time::Delta();
  if (closeDoorTimer_ > 0) {
    closeDoorTimer_ -= delta;
    // The check above fails once the timer has run out, so the door is closed once per order.
    if (closeDoorTimer_ <= 0 && doorAnimator) doorAnimator->PlayReversed(1);
  }
  if (returnFaceTimer_ > 0) {
    returnFaceTimer_ -= delta;
    if (returnFaceTimer_ <= 0) NeutralFace();
  } else {
    BlinkOnTimer();
  }

  if (!mixingSmoothie_) {
    if (Stock() < 1) return;
    LockSelector(false);
    OnRemainingSpawnCountNotZero();
    if (selectionButton) {
      const List<Ref<MeshAnimator>>& extras = selectionButton->StepTappable.ExtraAnimators;
      // Keeps the indicator on the selected flavour, also after ResetMesh or a restock.
      if (extras.Count() > 0 && extras[0]) extras[0]->Jump(Flavour());
    }
    return;
  }

  // Shaking is renewed on each frame of the mix and stopped explicitly when it ends.
  for (const Ref<ShakeBehaviour>& shake : shakeBehaviours) {
    if (shake) shake->Shake();
  }
  animationTimer_ -= delta;
  // Playing restarts an animation, so the door is set going once, as the smoothie is nearly done.
  if (animationTimer_ <= kDoorOpensBefore && !doorOpening_ && doorAnimator) {
    doorAnimator->Play(1);
    doorOpening_ = true;
  }
  if (animationTimer_ > 0) return;
  // The face timer started at the same value as animationTimer_, so the neutral face was set
  // earlier in this same tick. Happy has to come after it to be seen.
  ShowFace(CharacterExpression::Happy);
  returnFaceTimer_ = kHappyTime;
  if (spawner) {
    // The selector has been locked since SpawnObject, so this is still the flavour that coloured
    // the blenders. The index must be set before the spawn that uses it.
    spawner->SpawnerComponent.SetForcedSpawnIndex(Flavour());
    spawner->SpawnerComponent.SpawnObject();
  }
  mixingSmoothie_ = false;
  for (const Ref<ShakeBehaviour>& shake : shakeBehaviours) {
    if (shake) shake->StopShaking();
  }
}
