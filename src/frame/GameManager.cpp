#include "frame/GameManager.h"

#include "frame/LoadingManager.h"
#include "globemap/DistrictHub.h"
#include "kit/locale/VimoLocaleService.h"
#include "kit/reachkit/Controller.h"
#include "kit/view/KeloUIManager.h"
#include "online/KeloServerAPI.h"
#include "online/URLParser.h"
#include "online/VersionStateManager.h"
#include "online/WexoTokenProvider.h"
#include "qa/LogHandler.h"
#include "qa/LogTrail.h"
#include "frame/DataAssetUtils.h"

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
