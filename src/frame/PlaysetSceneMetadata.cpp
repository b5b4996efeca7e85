/*
 * Finds a scene's metadata by exact title, in list order, and returns an empty reference when none
 * matches.
 */
#include "frame/PlaysetSceneMetadata.h"

DESCRIBE(PlaysetSceneMetadata, Asset, Title, ElevatorScenes, IsElevator);
DESCRIBE(PlaysetSceneMetadataHub, Asset, metadatas);

Ref<PlaysetSceneMetadata> PlaysetSceneMetadataHub::GetMetadataForSceneTitle(std::string_view title) const {
  for (Ref<PlaysetSceneMetadata> metadata : metadatas) {
    if (metadata->Title == title) return metadata;
  }
  return {};
}
