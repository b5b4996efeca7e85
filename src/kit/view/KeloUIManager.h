#pragma once

#include "kit/view/IKeloUILocaleService.h"

namespace engine {
class Camera;
}
class KeloView;

/// Knows a scene's active views, and lays them all out after each frame's ticks. A scene has one.
class KeloUIManager : public Behaviour {
 public:
  Ref<Camera> camera;  ///< The main camera when empty.

  /// Installed by the service hub.
  static inline Shared<IKeloUILocaleService> localeService;

  static Ref<KeloUIManager> GetSharedSceneInstance();
  static Ref<Camera> GetCamera();

  static void AddView(Ref<KeloView> view);
  static void RemoveView(Ref<KeloView> view);
  static void AddRootView(Ref<KeloView> view);
  static void RemoveRootView(Ref<KeloView> view);
  static List<Ref<KeloView>> GetAllViews();
  static List<Ref<KeloView>> GetRootViews();

  /// Lays out every view now.
  static void UpdateUI();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void LateTick() override { UpdateUI(); }

  static inline Ref<KeloUIManager> instance_;

  List<Ref<KeloView>> allViews_;
  List<Ref<KeloView>> rootViews_;
};
