/*
 * Gathers the scene being left, the button used and the way back into load arguments, then starts
 * the transition to the character creator's scene.
 */
#include "creator/CharacterCreatorLoadArgs.h"

#include "frame/PlaysetPlugin.h"
#include "persistence/VimoSerialization.h"

DESCRIBE_ENUM(CharacterCreatorLoadArgs::EntryButton, NotSet, VavavevTV, Sidewalk, GlobeMap);

void CharacterCreatorLoadArgs::OpenCreator(EntryButton from, bool returnToVavavevCentral) {
  VimoSerialization::Instance()->SaveVudizBeforeLeaving();
  auto args = MakeShared<CharacterCreatorLoadArgs>();
  // Taken before the transition starts, while the current scene is still the one to come back to.
  args->PreviousLocation = PlaysetPlugin::CurrentSceneName();
  args->ReturnToVavavevCentral = returnToVavavevCentral;
  args->EntryPointButton = from;
  LoadingManager::TransitionToSceneWithArgs(PlaysetPlugin::GetPlaysetScene(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE),
                                            args);
}
