/*
 * Handles a tap on the button: it records where the player was, lets go of held objects and passes
 * the arguments to the scene change.
 */
#include "globemap/CharacterCreatorButton.h"

#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/GlobeMapController.h"
#include "placement/TouchParserManager.h"

DESCRIBE(CharacterCreatorButton, GlobeMapUIBaseButton);

void CharacterCreatorButton::Action() {
  // A tap during a fade is dropped, so no second scene change starts on top of the first.
  if (LoadingManager::ScreenIsFading) return;
  if (GlobeMapController::HasInstance()) GlobeMapController::GetInstance()->UpdateLastVisitedDistrict();
  TouchParserManager::Instance()->ReleaseAll();
  auto args = MakeShared<CharacterCreatorLoadArgs>();
  // Read before the transition begins, while the current scene is still this one.
  args->PreviousLocation = PlaysetPlugin::CurrentSceneName();
  args->ReturnToVavavevCentral = true;
  args->EntryPointButton = CharacterCreatorLoadArgs::EntryButton::GlobeMap;
  LoadingManager::TransitionToSceneWithArgs(PlaysetPlugin::GetPlaysetScene(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE),
                                            args);
}
