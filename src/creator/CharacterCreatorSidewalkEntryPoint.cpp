/*
 * Pops a button in and out by scaling it, and leads from the sidewalk to the character creator
 * when it is clicked. Show and Hide share one routine and one tween, and both stop these first so
 * that two animations never compete for the scale.
 */
#include "creator/CharacterCreatorSidewalkEntryPoint.h"

#include "creator/CharacterCreatorLoadArgs.h"
#include "engine/animation/Tweens.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/WaitForScene.h"
#include "placement/TouchParserManager.h"

DESCRIBE(CharacterCreatorSidewalkEntryPoint, Behaviour);
DESCRIBE_METHODS(CharacterCreatorSidewalkEntryPoint, OnButtonClicked);

namespace {

// Seconds.
constexpr float kGrowTime = 0.2f;
constexpr float kSettleTime = 0.1f;
constexpr float kHideTime = 0.2f;
constexpr float kSceneSettleTimeout = 3;
constexpr float kOvershootScale = 1.3f;

}  // namespace

bool CharacterCreatorSidewalkEntryPoint::IsCreatorAvailable() {
  return static_cast<bool>(PlaysetPlugin::GetPlaysetScene(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE));
}

// Starts at no size, so nothing is seen before the first Show.
void CharacterCreatorSidewalkEntryPoint::OnCreate() { transform()->SetLocalScale(Vec3(0)); }

void CharacterCreatorSidewalkEntryPoint::Show(float delay) {
  if (!IsCreatorAvailable()) return;
  StopAnimating();
  // An inactive button runs no routine: it waits shown, at no size, for its turn to pop in.
  node()->SetActive(true);
  transform()->SetLocalScale(Vec3(0));
  showRoutine_ = StartRoutine(PopIn(delay));
}

Routine CharacterCreatorSidewalkEntryPoint::PopIn(float delay) {
  co_await Seconds{delay};
  co_await NextFrame();
  // Grows to 1.3 in 0.2 seconds and settles back to 1 in another 0.1.
  tween_ = Tweens::Sequence(node())
               .Append(Tweens::Scale(node(), kOvershootScale, kGrowTime))
               .Append(Tweens::Scale(node(), 1, kSettleTime));
}

void CharacterCreatorSidewalkEntryPoint::Hide() {
  // A show that is still waiting must not bring the button back once the sidewalk has closed.
  StopAnimating();
  // The node stays active at scale 0; hiding does not deactivate it.
  tween_ = Tweens::Scale(node(), 0, kHideTime);
}

void CharacterCreatorSidewalkEntryPoint::StopAnimating() {
  StopRoutine(showRoutine_);
  tween_.Kill();
}

void CharacterCreatorSidewalkEntryPoint::OnButtonClicked() {
  // A click during a fade is dropped, so it cannot start a second transition on top of the first.
  if (LoadingManager::ScreenIsFading || !IsCreatorAvailable()) return;
  LoadingManager::Transition(LoadLevel(), false);
}

// Static, so the routine handed to the loading manager does not depend on this button. Touches are
// released and a frame passes before the wait for the scene, and OpenCreator, which saves, comes
// last.
Routine CharacterCreatorSidewalkEntryPoint::LoadLevel() {
  TouchParserManager::Instance()->ReleaseAll();
  co_await NextFrame();
  co_await WaitForScene(kSceneSettleTimeout);
  CharacterCreatorLoadArgs::OpenCreator(CharacterCreatorLoadArgs::EntryButton::Sidewalk, false);
}
