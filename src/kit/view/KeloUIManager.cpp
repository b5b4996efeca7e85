#include "kit/view/KeloUIManager.h"

#include "engine/render/Camera.h"
#include "kit/view/KeloView.h"

DESCRIBE(KeloUIManager, Behaviour, camera);

Ref<KeloUIManager> KeloUIManager::GetSharedSceneInstance() {
  if (!instance_) instance_ = Scenes::Find<KeloUIManager>();
  return instance_;
}

Ref<Camera> KeloUIManager::GetCamera() {
  const Ref<KeloUIManager> manager = GetSharedSceneInstance();
  if (!manager) {
    Log::Error("Can't get camera because there is no uimanager");
    return {};
  }
  if (!manager->camera) manager->camera = Camera::Main();
  return manager->camera;
}

void KeloUIManager::AddView(Ref<KeloView> view) {
  if (!GetSharedSceneInstance()) return Log::Error("Can't add view because there is no uimanager");
  instance_->allViews_.Add(view);
}

void KeloUIManager::RemoveView(Ref<KeloView> view) {
  if (instance_) instance_->allViews_.Remove(view);
}

void KeloUIManager::AddRootView(Ref<KeloView> view) {
  if (!GetSharedSceneInstance()) return Log::Error("Can't add root view because there is no uimanager");
  if (!instance_->rootViews_.Contains(view)) instance_->rootViews_.Add(view);
}

void KeloUIManager::RemoveRootView(Ref<KeloView> view) {
  if (instance_) instance_->rootViews_.Remove(view);
}

List<Ref<KeloView>> KeloUIManager::GetAllViews() {
  return GetSharedSceneInstance() ? instance_->allViews_ : List<Ref<KeloView>>();
}

List<Ref<KeloView>> KeloUIManager::GetRootViews() {
  return GetSharedSceneInstance() ? instance_->rootViews_ : List<Ref<KeloView>>();
}

void KeloUIManager::UpdateUI() {
  for (const Ref<KeloView> view : GetAllViews()) {
    if (view && !view->GetParentView()) view->RelayoutRecursively();
  }
}

void KeloUIManager::OnActivate() {
  if (instance_ && instance_ != this)
    Log::Error("There appears to be two ui managers alive at this moment. Scantbegood");
  instance_ = this;
}

void KeloUIManager::OnDeactivate() {
  if (instance_ == this) instance_ = nullptr;
}
