/*
 * Builds the list of apps from the product information and answers questions about apps, scenes
 * and elevators from it. Apps fills the list on first use, and the lookups reach it through Apps
 * or GetCurrentApp. The order carries meaning: sibling apps come first and the combined app last,
 * so the last entry is the current app and a search from the front finds a sibling before the
 * combined app. Questions about the current scene compare the active scene's name with titles in
 * this list.
 */
#include "frame/PlaysetPlugin.h"

#include <chrono>

#include "frame/DataAssetUtils.h"
#include "frame/PlaysetSceneMetadata.h"
#include "frame/Tools.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/platform/ProductInfo.h"
#include "kit/reachkit/Facade.h"
#include "presentation/scenery/Elevator.h"

namespace PlaysetPlugin {
namespace {

using Kelo::Platform::ProductInfo;

// Empty means not read yet: after SetApps with an empty list, the next call of Apps reads the
// product information again.
List<Shared<PlaysetApp>> apps;

/// `known` lets all apps share one record for each scene.
Shared<PlaysetApp> MakeApp(const ProductInfo& product, Table<std::string, Shared<PlaysetScene>>& known) {
  auto hub =
      DataAssetUtils::GetDataAssetFromResourcePath<PlaysetSceneMetadataHub>(PlaysetSceneMetadataHub::RESOURCE_PATH);
  auto app = MakeShared<PlaysetApp>(PlaysetApp{.Title = product.DisplayName,
                                               .StoreUrl = product.StoreUrl,
                                               .Identifier = product.Identifier,
                                               .ConfigurationId = product.ConfigurationId,
                                               .ParentsURL = product.ParentsUrl});
  for (const std::string& path : product.Scenes) {
    std::string title = PlaysetScene::TitleOfPath(path);
    if (Scenes::Names().IndexOf(title) < 1) continue;  // The package's first scene only leads to the intro.
    // The first app that lists a title creates the record, with its own path. Later apps get the
    // same pointer, so a change to the scene shows in all of them.
    Shared<PlaysetScene>& scene = known.GetOrAdd(title);
    if (!scene) scene = MakeShared<PlaysetScene>(path, hub->GetMetadataForSceneTitle(title));
    app->Scenes.Add(scene);
  }
  return app;
}

List<Shared<PlaysetApp>> ReadAppsFromTemplates() {
  namespace PlatformUtil = Kelo::Platform::PlatformUtil;
  Log::Info("PlaysetPlugin: read apps from prefabs");
  List<Ref<ProductInfo>> products = PlatformUtil::GetAllSettings<ProductInfo>();
  if (products.Empty()) throw ContentError("Found no product infos!");
  Log::Info("found platform prefab for the {} build", PlatformUtil::BuildTarget());

  List<Shared<PlaysetApp>> found;
  Table<std::string, Shared<PlaysetScene>> scenes;
  Ref<ProductInfo> combined;
  for (Ref<ProductInfo> product : products) {
    if (product->ConfigurationId == MEGA_APP_IDENTIFIER) combined = product;
    // The prefix test also keeps out variants whose id merely begins with the combined app's. Only
    // the product with exactly that id is added, after the loop.
    if (!product->ConfigurationId.starts_with(MEGA_APP_IDENTIFIER)) found.Add(MakeApp(*product, scenes));
  }
  if (!combined) throw ContentError("Found no playset app(s)!");
  // It must be added last, because GetCurrentApp takes the last entry.
  found.Add(MakeApp(*combined, scenes));
  return found;
}

Shared<PlaysetScene> FirstSceneContaining(std::string_view word) {
  // When several titles contain the word, the first in the app's order wins.
  for (const Shared<PlaysetScene>& scene : GetCurrentApp()->Scenes) {
    if (scene->Title.find(word) != std::string::npos) return scene;
  }
  return {};
}

// A scene that the app lacks is never current, even while no scene name matches anything.
bool IsCurrent(const Shared<PlaysetScene>& scene) { return scene && scene->Title == CurrentSceneName(); }

/// Days since the epoch, by the calendar of the device.
long long DayNumber(const DateTime& date) {
  using namespace std::chrono;
  // 1 January 1970 gives 0 and the next day 1. The time of day is left out, so the number changes
  // at local midnight.
  return sys_days(year(date.year) / month(date.month) / day(date.day)).time_since_epoch().count();
}

}  // namespace

bool IsStartTitle(std::string_view title) { return title.find("Start") != std::string::npos; }

const List<Shared<PlaysetApp>>& Apps() {
  if (apps.Empty()) apps = ReadAppsFromTemplates();
  return apps;
}

void SetApps(List<Shared<PlaysetApp>> newApps) { apps = std::move(newApps); }

Shared<PlaysetApp> GetCurrentApp() { return Apps().Last(); }

std::string GetCurrentAppConfigurationID() { return GetCurrentApp()->ConfigurationId; }

Shared<PlaysetApp> GetAppByConfigurationId(std::string_view id) {
  for (const Shared<PlaysetApp>& app : Apps()) {
    if (app->ConfigurationId == id) return app;
  }
  return {};
}

bool IsMegaApp(const PlaysetApp& app) { return app.ConfigurationId.starts_with(MEGA_APP_IDENTIFIER); }

std::string WexoKey() { return fmt::format(":v:{}:{}", GetCurrentAppConfigurationID(), Tools::CommitID()); }

std::string GetForParentsURL() { return GetCurrentApp()->ParentsURL; }

void TrackWexoEvent(std::string_view name, Data::Map properties) {
  // The last argument is false as long as WEXO_TRACKING_PREFIX isn't empty.
  Kelo::ReachKit::Facade::TrackEvent(fmt::format("{}{}", WEXO_TRACKING_PREFIX, name), properties,
                                     !HasCustomTrackingPrefix());
}

const std::string& CurrentSceneName() { return Scenes::ActiveName(); }

Shared<PlaysetScene> CurrentScene() { return GetPlaysetScene(CurrentSceneName()); }

Shared<PlaysetScene> GetPlaysetScene(std::string_view title) {
  if (title.empty()) return {};
  // These two are answered before the apps are searched, and an empty title returns without
  // reading the apps at all.
  if (title == SIDE_WALK) return PlaysetScene::SidewalkScene();
  if (title == CACHE_SCENE) return PlaysetScene::CacheScene();
  for (const Shared<PlaysetApp>& app : Apps()) {
    if (Shared<PlaysetScene> scene = app->FindScene(title)) return scene;
  }
  return {};
}

Shared<PlaysetScene> FindScene(std::string_view title) {
  // Unlike GetPlaysetScene, this has no special case for the sidewalk or the cache, so it finds
  // them only if an app lists them.
  if (Shared<PlaysetApp> app = GetOriginalAppForSceneTitle(title)) return app->FindScene(title);
  Log::Error("Cound not find a any scene with title: {}", title);
  return {};
}

Shared<PlaysetApp> GetOriginalAppForSceneTitle(std::string_view title) {
  // For a scene carried by both a sibling and the combined app, this returns the sibling, as it
  // stands earlier in the list.
  for (const Shared<PlaysetApp>& app : Apps()) {
    if (app->FindScene(title)) return app;
  }
  return {};
}

std::string GetOriginalAppNameOfScene(std::string_view title) {
  Shared<PlaysetApp> app = GetOriginalAppForSceneTitle(title);
  // A scene that only the combined app has gives an empty text, just like an unknown one.
  return app && !IsMegaApp(*app) ? app->Title : "";
}

List<Shared<PlaysetScene>> Locations() {
  // Only the current app is asked, so a location listed by a sibling alone doesn't appear here or
  // in the two title lists built from this.
  List<Shared<PlaysetScene>> scenes = GetCurrentApp()->Scenes;
  scenes.RemoveIf([](const Shared<PlaysetScene>& scene) { return !scene->IsLocation(); });
  return scenes;
}

List<std::string> GetAllAppLocations() {
  List<std::string> titles;
  for (const Shared<PlaysetScene>& location : Locations()) titles.Add(location->Title);
  return titles;
}

List<std::string> GetAllHomeDesignerLocations() {
  List<std::string> titles;
  for (const Shared<PlaysetScene>& location : Locations()) {
    if (location->IsHomeDesignerScene()) titles.Add(location->Title);
  }
  return titles;
}

Shared<PlaysetScene> GetIntroScene() { return FirstSceneContaining("Intro"); }
Shared<PlaysetScene> GetStartScene() {
  List<Shared<PlaysetScene>> starts = GetCurrentApp()->Scenes;
  starts.RemoveIf([](const Shared<PlaysetScene>& scene) { return !IsStartTitle(scene->Title); });
  // This also keeps the remainder below from dividing by zero.
  if (starts.Empty()) return {};
  // Each day opens on the next of the start screens: over a few days a child meets them all.
  return starts[static_cast<int>(DayNumber(Time::Local()) % starts.Count())];
}
Shared<PlaysetScene> GetPostOfficeScene() { return FirstSceneContaining("PostOffice"); }
Shared<PlaysetScene> GetWebViewScene() { return FirstSceneContaining("NolliNews"); }
Shared<PlaysetScene> GetMap() { return GetCurrentApp()->FindScene(GLOBAL_MAP); }

// This tests the name alone, so it holds on each start screen and not just on today's from
// GetStartScene.
bool IsStartSceneCurrentScene() { return IsStartTitle(CurrentSceneName()); }
bool IsMapCurrentScene() { return IsCurrent(GetMap()); }
bool IsPostOfficeCurrentScene() { return IsCurrent(GetPostOfficeScene()); }

bool SceneHasElevator() { return static_cast<bool>(Elevator::CurrentSceneElevator); }

std::string GetElevatorSceneNameForScene(std::string_view title) {
  Shared<PlaysetScene> scene = GetPlaysetScene(title);
  return scene ? scene->GetElevatorSceneName() : "";
}

std::string GetElevatorSceneNameForCurrentScene() { return GetElevatorSceneNameForScene(CurrentSceneName()); }

Shared<PlaysetScene> CurrentElevatorScene() {
  // An elevator whose scene has no elevator name still ends in an empty pointer, because
  // GetPlaysetScene turns an empty title into one.
  return SceneHasElevator() ? GetPlaysetScene(GetElevatorSceneNameForCurrentScene()) : nullptr;
}

}  // namespace PlaysetPlugin
