/*
 * Content records that link a floor to its elevator scenes, and a hub that collects them for
 * lookup by title.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

class PlaysetSceneMetadata : public Asset {
 public:
  std::string Title;
  List<Ref<PlaysetSceneMetadata>> ElevatorScenes;  ///< The first holds what is in this floor's elevator.
  bool IsElevator = false;
};

// Titles should be unique here, since lookup stops at the first match.
class PlaysetSceneMetadataHub : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Scenes/scene_metadata_hub";

  List<Ref<PlaysetSceneMetadata>> metadatas;

  Ref<PlaysetSceneMetadata> GetMetadataForSceneTitle(std::string_view title) const;
};
