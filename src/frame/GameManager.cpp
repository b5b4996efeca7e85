#include "frame/GameManager.h"

#include "frame/DataAssetUtils.h"
#include "frame/LoadingManager.h"
#include "globemap/DistrictHub.h"
#include "kit/locale/VimoLocaleService.h"
#include "kit/reachkit/Controller.h"
#include "kit/view/KeloUIManager.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/VersionStateManager.h"
#include "online/server/WexoTokenProvider.h"
#include "online/services/URLParser.h"
#include "qa/diagnostics/LogHandler.h"
#include "qa/diagnostics/LogTrail.h"

DESCRIBE(GameManagerInstantiator, Behaviour);

GameManager& GameManager::GetSharedInstance() {
  static GameManager instance;
  // The services may ask for the hub while they start.
  static bool started = false;
  if (!std::exchange(started, true)) instance.StartServices();
  return instance;
}

Ref<DistrictHub> GameManager::GetDistrictHub() {
  return DataAssetUtils::GetDataAssetFromResourcePath<DistrictHub>(DistrictHub::RESOURCE_PATH);
}

void GameManager::StartServices() {
  KeloUIManager::localeService = MakeShared<VimoLocaleService>();

  logHandler_ = MakeShared<LogHandler>();
  logHandler_->Init();
  serverAPI_ = MakeShared<KeloServerAPI>();
  serverTokenProvider_ = MakeShared<WexoTokenProvider>();
  serverAPI_->Init(serverTokenProvider_);
  versionStateManager_ = MakeShared<VersionStateManager>();
  logTrail_ = MakeShared<LogTrail>();
  logTrail_->Init();

  if (auto controller = Kelo::ReachKit::Controller::Instance())
    controller->OnOpenURLEventHandler.Add(&InAppMessageURLReceived);
}

void GameManager::InAppMessageURLReceived(const std::string& url) {
  if (auto destination = URLParser::ParseURL(url))
    LoadingManager::TransitionToSceneWithArgs(destination->scene, destination->args);
}
