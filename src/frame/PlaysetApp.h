#pragma once

#include <string>

#include "engine/Engine.h"

class PlaysetScene;

/// One app of the family: the combined one, or a sibling whose locations it carries.
struct PlaysetApp {
  std::string Title;
  std::string StoreUrl;
  std::string Identifier;
  List<Shared<PlaysetScene>> Scenes;
  std::string ConfigurationId;
  std::string ParentsURL;

  Shared<PlaysetScene> FindScene(std::string_view title) const;
  /// The title without "Kelo " and without blanks.
  std::string ShortTitle() const;
  void OpenInStore() const;
  /// These two are empty while their service has no address.
  std::string GetVimoMixUrl() const;
  std::string GetVimoWeeklyUrl() const;
};
