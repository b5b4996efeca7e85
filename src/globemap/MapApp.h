#pragma once

#include <string>

#include "engine/Engine.h"
#include "frame/PlaysetApp.h"

class CollisionArea;

/// One app's area on the older, freely scrolling map.
class MapApp : public Behaviour {
 public:
  static inline List<Ref<MapApp>> MapApps;  ///< The active ones.

  std::string appConfigurationId = "com.keloyust.xxx";
  Ref<CollisionArea> appBounds;
  float OverrideCameraZoom = -1;  ///< None when −1.
  Ref<Node> SwayinElementsParent;

  Vec2 CenterPoint;
  Shared<PlaysetApp> playsetApp;

  /// The first active one of the running app, or none.
  static Ref<MapApp> CurrentMapApp();

  void SetAppEnabled(bool enable);
  void SetSquashingEnabled(bool enable);
  void SetAnimationsEnabled(bool enable);
  void SetSwayingElementsEnabled(bool enable);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
};
