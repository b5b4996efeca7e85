#pragma once

#include <string>

#include "engine/Engine.h"
#include "frame/PlaysetApp.h"
#include "frame/PlaysetScene.h"

/// The registry of apps and scenes. What is not found is an empty pointer or an empty text.
namespace PlaysetPlugin {

inline constexpr const char* WEXO_TRACKING_PREFIX = "[Vimo Wexo] ";
inline constexpr const char* DQX_TRACKING_PREFIX = "dqx_";
inline constexpr const char* SIDE_WALK = "SideWalk";
inline constexpr const char* CACHE_SCENE = "CacheScene";
inline constexpr const char* ELEVATOR = "ElevatorScene";
inline constexpr const char* HOME_DESIGNER_PREFIX = "HD";
inline constexpr const char* HOME_DESIGNER_ELEVATOR_PREFIX = "ElevatorSceneHD";
inline constexpr const char* SECRET = "SecretScene";
inline constexpr const char* STORAGE = "VudizStorage";
inline constexpr const char* ONBOARDING_FTUE_DISTRICT = "Zavedaduda City";
inline constexpr const char* ONBOARDING_FTUE_LOCATION = "LoftApartment";
inline constexpr const char* CHARACTER_CREATOR_SCENE = "CharacterCreatorLocation";
inline constexpr const char* CHARACTER_CREATOR_TOOL_SCENE = "CharacterCreator";
inline constexpr const char* CHARACTER_CREATOR_SCENE_PATH =
    "Assets/Scenes/CreatorTools/_Locations/CharacterCreatorLocation.scene";
inline constexpr const char* GLOBAL_MAP = "GlobeMap";
inline constexpr const char* MEGA_APP_IDENTIFIER = "com.keloyust.kelovimowexo";
/// The preference that is 1 once there is something to reset.
inline constexpr const char* kShowResetButtonKey = "show_reset_button";

// Apps. They are read from the product information at first use; the combined app comes last.

const List<Shared<PlaysetApp>>& Apps();
/// For tools and tests: replaces the apps. The last is the current one.
void SetApps(List<Shared<PlaysetApp>> apps);
Shared<PlaysetApp> GetCurrentApp();
std::string GetCurrentAppConfigurationID();
Shared<PlaysetApp> GetAppByConfigurationId(std::string_view id);
bool IsMegaApp(const PlaysetApp& app);
/// Differs from build to build.
std::string WexoKey();
std::string GetForParentsURL();
constexpr bool HasCustomTrackingPrefix() { return *WEXO_TRACKING_PREFIX != '\0'; }
/// Sends an analytics event whose name is `WEXO_TRACKING_PREFIX` and `name`.
void TrackWexoEvent(std::string_view name, Data::Map properties = {});

// Scenes.

const std::string& CurrentSceneName();
Shared<PlaysetScene> CurrentScene();
/// Also knows the sidewalk and the cache.
Shared<PlaysetScene> GetPlaysetScene(std::string_view title);
/// Logs an error when no app has the scene.
Shared<PlaysetScene> FindScene(std::string_view title);
Shared<PlaysetApp> GetOriginalAppForSceneTitle(std::string_view title);
/// The title of the first sibling app that has the scene.
std::string GetOriginalAppNameOfScene(std::string_view title);
/// The current app's locations, and their titles.
List<Shared<PlaysetScene>> Locations();
List<std::string> GetAllAppLocations();
List<std::string> GetAllHomeDesignerLocations();

Shared<PlaysetScene> GetIntroScene();
/// The start screen the game opens on today: one of the app's scenes whose title holds "Start", by turns.
Shared<PlaysetScene> GetStartScene();
Shared<PlaysetScene> GetPostOfficeScene();
Shared<PlaysetScene> GetWebViewScene();
Shared<PlaysetScene> GetMap();
/// True on any of the start screens.
bool IsStartSceneCurrentScene();
/// Whether the title is one of the start screens'.
bool IsStartTitle(std::string_view title);
bool IsMapCurrentScene();
bool IsPostOfficeCurrentScene();

bool SceneHasElevator();
std::string GetElevatorSceneNameForScene(std::string_view title);
std::string GetElevatorSceneNameForCurrentScene();
/// The scene that holds the contents of the current scene's elevator, if it has an elevator.
Shared<PlaysetScene> CurrentElevatorScene();

// Saved data.

/// The reset that a player asks for: deletes every location's state. Home-designer furniture can be spared.
void DestroyVudizData(bool evenHomeDesignerData);
void DestroyGiftData();
void DestroyAvatarData();

/// These delete cached default states, which are then fetched from the package again.
void DeleteScene(const PlaysetApp& app, const PlaysetScene& scene);
void DeleteCachedOriginals(const PlaysetApp& app);
void DestroyCachedOriginals();

/// Loads and searches every active table. `scene` receives the one that holds the record.
Shared<SaveRecord> FindSerializableInAnyDictionary(const IDcomponent& id, Shared<PlaysetScene>& scene);
/// Searches the sidewalk, the current elevator and the current scene, in this order.
Shared<SaveRecord> FindSerializableInRelevantStateDicts(const IDcomponent& id);

}  // namespace PlaysetPlugin
