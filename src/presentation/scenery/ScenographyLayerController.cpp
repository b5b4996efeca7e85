/*
 * Keeps a stack of backdrops in which the first is always drawn and at most one other is faded in
 * over it. OnFirstFrame gathers the meshes and props of each backdrop into layers, and a button's
 * tap goes through Scroll, which locks the controls and starts ChangeBackground to fade the old
 * layer out and the new one in. The fades, the screen's frame and the saved state all work from
 * currentIndex.
 */
#include "presentation/scenery/ScenographyLayerController.h"

#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(ScenographyLayerController, ComponentContainer, backgroundObjects, rightButton, leftButton, currentIndex,
         parentObject, fadeTime, timeToLock, screenAnimator);
PERSIST(ScenographyLayerController::SerializableScenographyLayerController, ComponentContainer::SerializableInternalCC,
        SerializableScenographyLayerController, currentIndex);

void ScenographyLayerController::Layer::SetAlpha(float alpha) const {
  // The clamp matters at the end of a fade, where the timer drops below zero: -0.01 of 0.1 seconds
  // would give an alpha of -0.1, or 1.1 when fading in.
  for (const auto mesh : meshes) {
    if (mesh) mesh->SetAlpha(Clamp01(alpha));
  }
}

void ScenographyLayerController::Layer::SetTappable(bool tappable) const {
  for (const auto prop : props) prop->Tappable.MyEnabled = prop->StepTappable.MyEnabled = tappable;
}

void ScenographyLayerController::OnActivate() {
  ComponentContainer::OnActivate();
  rightButton->StatelessTappable.OnTapped.Add(this, &ScenographyLayerController::ScrollRight);
  leftButton->StatelessTappable.OnTapped.Add(this, &ScenographyLayerController::ScrollLeft);
}

void ScenographyLayerController::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  // The buttons may be gone by now, whereas OnActivate needs both.
  if (rightButton) rightButton->StatelessTappable.OnTapped.Remove(this, &ScenographyLayerController::ScrollRight);
  if (leftButton) leftButton->StatelessTappable.OnTapped.Remove(this, &ScenographyLayerController::ScrollLeft);
  StopAllRoutines();
}

void ScenographyLayerController::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (!backgroundObjects.HasIndex(currentIndex)) currentIndex = 0;
  // The empty layer stands for the first backdrop, so that indices match backgroundObjects and
  // fading or disabling layer 0 does nothing.
  layers = {Layer()};
  for (int i = 1; i < backgroundObjects.Count(); ++i) {
    const Layer layer{backgroundObjects[i]->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive),
                      backgroundObjects[i]->GetComponentsInChildren<EffectObject>()};
    for (const auto mesh : layer.meshes) mesh->UpdateTransparencyShader(true, false);
    layer.SetAlpha(i == currentIndex ? 1 : 0);
    layer.SetTappable(i == currentIndex);
    layers.Add(layer);
  }
  lockTimer = 0;
  SetButtonsBusy(false);
  if (screenAnimator) screenAnimator->Jump(currentIndex);
}

void ScenographyLayerController::Tick() {
  if (lockTimer > 0) lockTimer -= Time::Delta();
}

void ScenographyLayerController::Scroll(int step) {
  // The methods that call this are public, so the lock also holds off callers other than the
  // buttons. It should outlast both fades, by default 0.5 against 2 * 0.1 seconds, as two routines
  // at once would both change currentIndex.
  if (lockTimer > 0) return;
  lockTimer = timeToLock;
  SetButtonsBusy(true);
  if (screenAnimator) {
    const int last = screenAnimator->LastIndex();
    const int next = currentIndex + step;
    // Wraps by the animator's own last frame, while the layers wrap by their count, so it needs
    // one frame for each backdrop.
    screenAnimator->Jump(next < 0 ? last : step > 0 && next > last ? 0 : next);
  }
  StartRoutine(ChangeBackground(step));
}

void ScenographyLayerController::SetButtonsBusy(bool busy) {
  for (const auto button : {leftButton, rightButton}) button->touchParser->TouchBusy = busy;
}

Routine ScenographyLayerController::ChangeBackground(int indexModifier) {
  // Index 0 has nothing to fade, so the wait is skipped. A fadeTime of zero skips it too, before
  // anything is divided by it, and the calls after the loop set the final state.
  for (float timer = fadeTime; currentIndex != 0 && timer > 0;) {
    timer -= Time::Delta();
    layers[currentIndex].SetAlpha(timer / fadeTime);
    co_await EndOfFrame();
  }
  layers[currentIndex].SetAlpha(0);
  layers[currentIndex].SetTappable(false);

  // Adding the count keeps a step to the left from going negative: with 3 layers, 0 - 1 + 3 gives
  // 2, and 2 + 1 + 3 gives 0.
  currentIndex = (currentIndex + indexModifier + layers.Count()) % layers.Count();

  for (float timer = fadeTime; currentIndex != 0 && timer > 0;) {
    timer -= Time::Delta();
    layers[currentIndex].SetAlpha(1 - timer / fadeTime);
    co_await EndOfFrame();
  }
  layers[currentIndex].SetAlpha(1);
  layers[currentIndex].SetTappable(true);

  SetButtonsBusy(false);
  if (parentObject) parentObject->DepthSorting.Sort();
}

Shared<ComponentContainer::SerializableInternalCC> ScenographyLayerController::ConstructSerializableObject() {
  return MakeShared<SerializableScenographyLayerController>();
}

auto ScenographyLayerController::SerializableScenographyLayerController::Clone(Record target) const -> Record {
  const auto copy = GetObjAsType<SerializableScenographyLayerController>(target);
  copy->currentIndex = currentIndex;
  return SerializableInternalCC::Clone(copy);
}

void ScenographyLayerController::SerializableScenographyLayerController::Save() {
  currentIndex = Live<ScenographyLayerController>().currentIndex;
  SerializableInternalCC::Save();
}

// Sets only the number. OnFirstFrame turns it into a visible layer, so the load has to come first
// to show.
void ScenographyLayerController::SerializableScenographyLayerController::Load() {
  Live<ScenographyLayerController>().currentIndex = currentIndex;
  SerializableInternalCC::Load();
}
