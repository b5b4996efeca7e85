#pragma once

#include "engine/Engine.h"

class DistrictHub;
class IKeloServerTokenProvider;
class KeloServerAPI;
class LogHandler;
class LogTrail;
class VersionStateManager;

/// The hub of the services that last as long as the app. Every accessor makes it when it is missing.
class GameManager {
 public:
  static GameManager& GetSharedInstance();
  static void ForceInit() { GetSharedInstance(); }

  static Shared<KeloServerAPI> GetServerAPI() { return GetSharedInstance().serverAPI_; }
  static Shared<IKeloServerTokenProvider> GetTokenProvider() { return GetSharedInstance().serverTokenProvider_; }
  static Shared<VersionStateManager> GetVersionStateManager() { return GetSharedInstance().versionStateManager_; }
  static Ref<DistrictHub> GetDistrictHub();

  /// Travels to the scene that a link names, if it names one.
  static void InAppMessageURLReceived(const std::string& url);

 private:
  GameManager() = default;
  void StartServices();

  Shared<LogHandler> logHandler_;
  Shared<KeloServerAPI> serverAPI_;
  Shared<IKeloServerTokenProvider> serverTokenProvider_;
  Shared<VersionStateManager> versionStateManager_;
  Shared<LogTrail> logTrail_;
};

/// Makes sure of the service hub in a scene that is entered without the intro.
class GameManagerInstantiator : public Behaviour {
 protected:
  void OnCreate() override { GameManager::ForceInit(); }
};
