/*
 * Creates the app-wide services on first use and hands them out through one shared instance.
 * Starting them also subscribes to links opened from messages. Such a link is parsed into a
 * destination, and a routine then releases touches, waits for the scene, saves and loads the
 * target.
 */
#include "frame/GameManager.h"

#include "frame/DataAssetUtils.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetScene.h"
#include "frame/WaitForScene.h"
#include "globemap/DistrictHub.h"
#include "kit/locale/VimoLocaleService.h"
#include "kit/reachkit/Controller.h"
#include "kit/view/KeloUIManager.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/VersionStateManager.h"
#include "online/server/WexoTokenProvider.h"
#include "online/services/URLParser.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchParserManager.h"
#include "qa/diagnostics/LogHandler.h"
#include "qa/diagnostics/LogTrail.h"

DESCRIBE(GameManagerInstantiator, Behaviour);

namespace {

constexpr float kSceneSettleTimeout = 3;  ///< Seconds.

// A link is left by as the back button leaves: what the child did in the open location is saved before the jump.
Routine FollowLink(std::string title) {
  // Touches are let go a frame before the wait and the save, so that nothing is still held when
  // the location is saved.
  TouchParserManager::Instance()->ReleaseAll();
  co_await NextFrame();
  co_await WaitForScene(kSceneSettleTimeout);
  // Must come before the load, which leaves the scene whose state is being saved.
  VimoSerialization::Instance()->SaveVudizBeforeLeaving();
  LoadingManager::Load(title);
  co_await NextFrame();
}

}  // namespace

GameManager& GameManager::GetSharedInstance() {
  static GameManager instance;
  // The services may ask for the hub while they start.
  static bool started = false;
  // The flag is set before the services start, so a nested call returns the instance at once
  // instead of starting them again. Such a call may find services that are still null.
  if (!std::exchange(started, true)) instance.StartServices();
  return instance;
}

Ref<DistrictHub> GameManager::GetDistrictHub() {
  // Looked up on each call and not kept here; throws when the asset is missing.
  return DataAssetUtils::GetDataAssetFromResourcePath<DistrictHub>(DistrictHub::RESOURCE_PATH);
}

void GameManager::StartServices() {
  KeloUIManager::localeService = MakeShared<VimoLocaleService>();

  logHandler_ = MakeShared<LogHandler>();
  logHandler_->Init();
  serverAPI_ = MakeShared<KeloServerAPI>();
  serverTokenProvider_ = MakeShared<WexoTokenProvider>();
  // The token provider must exist by now, because the server API takes it on initialisation.
  serverAPI_->Init(serverTokenProvider_);
  versionStateManager_ = MakeShared<VersionStateManager>();
  logTrail_ = MakeShared<LogTrail>();
  logTrail_->Init();

  // Without a controller the services still start, but no links arrive from it.
  if (auto controller = Kelo::ReachKit::Controller::Instance())
    controller->OnOpenURLEventHandler.Add(&InAppMessageURLReceived);
}

void GameManager::InAppMessageURLReceived(const std::string& url) {
  // A link that gives no destination is dropped. `FollowLink` takes the title by value, so the
  // routine keeps its own copy after `destination` is gone.
  if (auto destination = URLParser::ParseURL(url))
    LoadingManager::TransitionWithArgs(FollowLink(destination->scene->Title), destination->args);
}
