/*
 * Builds scenes and sorts them into kinds by plain text tests on path or title. The sidewalk and
 * cache scenes are shared instances made at first call, without metadata. Nothing here touches
 * saved state.
 */
#include "frame/PlaysetScene.h"

#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetSceneMetadata.h"

// Title is taken from the member, not the parameter, which has been moved from by then; this
// relies on ScenePath being declared before Title.
PlaysetScene::PlaysetScene(std::string scenePath, Ref<PlaysetSceneMetadata> metadata)
    : ScenePath(std::move(scenePath)), Title(TitleOfPath(ScenePath)), metadata_(metadata) {}

const Shared<PlaysetScene>& PlaysetScene::SidewalkScene() {
  static const auto scene = MakeShared<PlaysetScene>(PlaysetPlugin::SIDE_WALK);
  return scene;
}

const Shared<PlaysetScene>& PlaysetScene::CacheScene() {
  static const auto scene = MakeShared<PlaysetScene>(PlaysetPlugin::CACHE_SCENE);
  return scene;
}

bool PlaysetScene::IsHomeDesignerScene() const {
  return Title.starts_with(PlaysetPlugin::HOME_DESIGNER_PREFIX) ||
         Title.starts_with(PlaysetPlugin::HOME_DESIGNER_ELEVATOR_PREFIX);
}

bool PlaysetScene::IsSideWalkScene() const { return Title == PlaysetPlugin::SIDE_WALK; }

bool PlaysetScene::IsCacheScene() const { return Title.find(PlaysetPlugin::CACHE_SCENE) != Title.npos; }

bool PlaysetScene::IsScenePathLocation(std::string_view path) { return path.find("Locations/") != path.npos; }

bool PlaysetScene::IsScenePathCreatorTool(std::string_view path) {
  // Location wins over tool: "A/CreatorTools/Locations/B" is not a creator tool. A path that
  // starts with "CreatorTools/" doesn't match either, for want of the leading slash.
  return path.find("/CreatorTools/") != path.npos && !IsScenePathLocation(path);
}

bool PlaysetScene::IsElevatorScene(std::string_view title) { return title.find(PlaysetPlugin::ELEVATOR) != title.npos; }

bool PlaysetScene::IsSecretScene(std::string_view title) { return title.find(PlaysetPlugin::SECRET) != title.npos; }

std::string PlaysetScene::GetElevatorSceneName() const {
  return metadata_ && !metadata_->ElevatorScenes.Empty() ? metadata_->ElevatorScenes.First()->Title : "";
}
