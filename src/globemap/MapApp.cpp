/*
 * Keeps a list of the active map areas, finds the running app's area in it by configuration id,
 * and switches the squash, animation and sway behaviours beneath an area together. An area joins
 * the list on activation, provided the plugin knows its app, and leaves it on deactivation.
 */
#include "globemap/MapApp.h"

#include "behaviours/Squash.h"
#include "behaviours/Sway.h"
#include "engine/animation/AnimationPlayer.h"
#include "frame/PlaysetPlugin.h"
#include "placement/CollisionArea.h"

DESCRIBE(MapApp, Behaviour, appConfigurationId, appBounds, OverrideCameraZoom, SwayinElementsParent);

Ref<MapApp> MapApp::CurrentMapApp() {
  const std::string current = PlaysetPlugin::GetCurrentAppConfigurationID();
  const int found = MapApps.FindIndex([&](Ref<MapApp> app) { return app && app->appConfigurationId == current; });
  return found >= 0 ? MapApps[found] : Ref<MapApp>();
}

void MapApp::OnCreate() {
  if (appBounds) CenterPoint = appBounds->GetVudizCenter();
}

void MapApp::OnActivate() {
  playsetApp = PlaysetPlugin::GetAppByConfigurationId(appConfigurationId);
  if (!playsetApp) {
    // Returning here keeps an area without an app out of MapApps, so list entries had a playsetApp
    // when they were added.
    node()->SetActive(false);
    return;
  }
  MapApps.Add(this);
}

void MapApp::OnDeactivate() { MapApps.Remove(this); }

void MapApp::SetAppEnabled(bool enable) {
  SetSquashingEnabled(enable);
  SetAnimationsEnabled(enable);
  SetSwayingElementsEnabled(enable);
}

void MapApp::SetSquashingEnabled(bool enable) {
  for (const Ref<Squash> squash : GetComponentsInChildren<Squash>(Search::IncludeInactive)) squash->SetEnabled(enable);
}

void MapApp::SetAnimationsEnabled(bool enable) {
  for (const Ref<AnimationPlayer> animation : GetComponentsInChildren<AnimationPlayer>(Search::IncludeInactive))
    animation->SetEnabled(enable);
}

void MapApp::SetSwayingElementsEnabled(bool enable) {
  // Sways are looked up only below this parent, so an area without one has none to switch.
  if (!SwayinElementsParent) return;
  for (const Ref<Sway> sway : SwayinElementsParent->GetComponentsInChildren<Sway>(Search::IncludeInactive))
    sway->SetEnabled(enable);
}
