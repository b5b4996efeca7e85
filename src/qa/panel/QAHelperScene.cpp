/*
 * Acts on the running scene for the tester: it taps, scales and gathers objects, changes game time
 * and the camera's far plane, and moves between scenes. Objects are looked up afresh at each call,
 * so nothing here holds on to them across a scene change. Both scaling methods go through
 * SetScale, which turns the slider into one shared target, and both gathering methods use the
 * spawn position below the camera.
 */
#include <charconv>

#include "characters/Character.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiScrollbar.h"
#include "food/DishWasher.h"
#include "food/LiquidSource.h"
#include "frame/LoadingManager.h"
#include "frame/LowMemoryManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/GlobeMapController.h"
#include "machines/CashRegister.h"
#include "machines/DiscSpot.h"
#include "machines/SewingMachine.h"
#include "machines/WashingMachine.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"
#include "puzzles/CropGrower.h"
#include "qa/panel/QAHelper.h"
#include "startscreen/ReachKitVisibilityController.h"
#include "tappables/EffectObject.h"

namespace {

constexpr float kTimeScaleRange = 2;  ///< The time bar's right end runs game time at this speed.

// At most one tappable part acts, in this order of preference. A falling item is not switched
// through Tappable, but may still react through one of the other two.
void SwitchItem(Item& item) {
  // Items lying directly in the toggled container leave their parent's depth sorter before the
  // switch; deeper ones are not visited.
  if (const Ref<Container> toggled = item.Tappable.ToggleContainer) {
    for (const Ref<Node> child : toggled->node()->Children()) {
      if (const Ref<Item> inside = child->GetComponent<Item>()) inside->DepthSorting.DetachFromParentDepthSorter();
    }
  }
  if (item.Tappable.IsEnabled() && !item.IsFalling) {
    item.Tappable.SwitchState(false);
  } else if (item.StatelessTappable.Enabled) {
    item.StatelessTappable.OnTap();
  } else if (item.StepTappable.Enabled) {
    item.StepTappable.OnTap(1);
  }
}

/// Switches every active one of a kind whose tappable part is on.
template <class T, TappableObject T::* kPart>
void SwitchAll() {
  for (const Ref<T> each : Scenes::FindAll<T>()) {
    // The part is a template argument because the classes name it differently, Tappable or
    // TappableObject.
    TappableObject& tappable = (*each).*kPart;
    if (tappable.IsEnabled()) tappable.SwitchState(false);
  }
}

// The whole text has to be a number: "12.5" passes, while "12m", " 5", "+5" and an empty text
// throw. The decimal sign is a point whatever the locale.
float NumberOf(const std::string& text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw std::invalid_argument(fmt::format("'{}' is no number", text));
  }
  return number;
}

}  // namespace

void QAHelper::TriggerTappables() {
  for (const Ref<Item> item : Scenes::FindAll<Item>()) SwitchItem(*item);
  for (const Ref<LiquidSource> source : Scenes::FindAll<LiquidSource>()) {
    if (!source->IsActiveAndEnabled()) continue;
    source->IsTurnedOn ? source->TurnOff(false, false) : source->TurnOn(false, false, false);
  }
  SwitchAll<SceneLamp, &SceneLamp::Tappable>();
  SwitchAll<CashRegister, &CashRegister::TappableObject>();
  SwitchAll<CropGrower, &CropGrower::Tappable>();
  SwitchAll<DiscSpot, &DiscSpot::TappableObject>();
  SwitchAll<DishWasher, &DishWasher::Tappable>();
  SwitchAll<WashingMachine, &WashingMachine::Tappable>();
  SwitchAll<EffectObject, &EffectObject::Tappable>();
  SwitchAll<SceneObject, &SceneObject::Tappable>();
  SwitchAll<SewingMachine, &SewingMachine::Tappable>();
  // Spawners come last and from a fresh search, so the objects they make are not tapped in the
  // same run, and items that the taps added or removed are accounted for.
  for (const Ref<Item> item : Scenes::FindAll<Item>()) {
    if (item->SpawnerComponent.Enabled) item->SpawnerComponent.SpawnObject();
  }
}

void QAHelper::ChangeTime() {
  if (!TimeScroll) return;
  // The middle of the bar, 0.5, gives 2 * 0.5 = 1, normal speed; 0 halts game time.
  TimeScale = kTimeScaleRange * TimeScroll->Value;
  Time::SetScale(TimeScale);
}

// The slider is added to the original scale, not multiplied, and depth stays as it was: with
// originalScale 1 and the slider at 0.5 the target is {1.5, 1.5, 1}.
void QAHelper::SetScale() {
  scaleModifier = ScaleScroll ? ScaleScroll->Value : 0;
  targetScale = {originalScale + scaleModifier, originalScale + scaleModifier, originalScale};
}

// Sets an absolute scale, so repeated calls do not add up and a character's own scale is
// overwritten.
void QAHelper::ScaleAllCharacters() {
  SetScale();
  for (const Ref<Character> character : GetAllCharactersInScene(false)) character->node()->SetLocalScale(targetScale);
}

void QAHelper::ScaleAllItems() {
  SetScale();
  // Draggable items off the sidewalk only. An item with a scaleTransform is scaled there, any
  // other at its own node.
  for (const Ref<Item> item : GetAllItemsInScene(true)) {
    (item->scaleTransform ? item->scaleTransform : item->node())->SetLocalScale(targetScale);
  }
}

// Everyone lands on the same point, so the characters overlap.
void QAHelper::GatherAllCharactersInSceneToPosition() {
  for (const Ref<Character> character : GetAllCharactersInScene(false)) {
    character->node()->SetPosition(GetSpawnPosition());
  }
}

void QAHelper::GatherAllItemInSceneToPosition() {
  for (const Ref<Item> item : GetAllItemsInScene(true)) item->node()->SetPosition(GetSpawnPosition());
}

void QAHelper::UpdateFarPlane() {
  if (!FarFieldInputField) return;
  // Throws on unreadable input before the camera is touched, so the far plane keeps its value.
  const float far = NumberOf(FarFieldInputField->Text);
  if (const Ref<Camera> camera = Camera::Main()) camera->Far = far;
}

void QAHelper::ResetScene() { LoadingManager::LoadSceneWithoutTransition(Scenes::ActiveName()); }

// Works only from a scene whose name contains "Start" or "Globe", and ignores a title that has no
// scene.
void QAHelper::DebugGoToScene(const std::string& title) {
  const std::string& active = Scenes::ActiveName();
  if (active.find("Start") == std::string::npos && active.find("Globe") == std::string::npos) return;
  const Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(title);
  if (!scene) return;
  LoadingManager::TransitionToScene(scene);
  // The overlay is looked for only when leaving a start scene; from the globe the work is done
  // here.
  if (active.find("Start") == std::string::npos) return;
  if (const Ref<ReachKitVisibilityController> overlay = Scenes::Find<ReachKitVisibilityController>()) {
    overlay->HideReachKit();
  }
}

void QAHelper::UpdateMap() {
  // The check keeps GetInstance from being called in scenes without a map.
  if (GlobeMapController::HasInstance()) GlobeMapController::GetInstance()->UpdateUnlockedDistricts(true);
}

void QAHelper::SimulateLowMemoryWarning() {
  Log::Info("Simulating Low Memory Warning");
  // Calls the handler directly; no memory is really used up.
  LowMemoryManager::OnLowMemoryWarning();
}
