#pragma once

#include "engine/Engine.h"

/// What "settings.json" in the data folder says. Nothing is set by default, and a service without an address is off.
struct ServiceSettings {
  // Base addresses, with no slash at the end.
  std::string GameServer;
  std::string GameServerStaging;
  std::string GameServerDevelopment;
  std::string GameServerGrowth;
  std::string Mix;
  std::string News;
  std::string CrossPromotion;
  std::string CrossPromotionStaging;
  /// The testers' save server on the test network.
  std::string QASaveServer;
  /// Of the testers' save server on this machine.
  int QASaveServerPort = 3000;

  // Whole addresses.
  List<std::string> ConnectivityProbes;
  std::string ParentsPage;
  std::string StorePage;

  std::string AnalyticsTokenDebug;
  std::string AnalyticsTokenRelease;

  /// Values that replace the product's defaults.
  Table<std::string, Data> RemoteConfig;

  /// Read on first use. A damaged file is a logged error, and sets nothing. Tests assign to it.
  static ServiceSettings& Current();
  static ServiceSettings Read();
  /// Throws std::runtime_error for a text that is no such file.
  static ServiceSettings Parse(std::string_view json);
};
