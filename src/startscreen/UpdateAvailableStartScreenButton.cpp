/*
 * Measures its translated title to learn how far it must travel, then asks the version manager
 * whether an update exists. Only an answer without an error that reports one slides the button in,
 * along with its neighbours.
 */
#include "startscreen/UpdateAvailableStartScreenButton.h"

#include "engine/animation/Tweens.h"
#include "engine/text/TextRenderer.h"
#include "frame/GameManager.h"
#include "frame/PlaysetApp.h"
#include "frame/PlaysetPlugin.h"
#include "kit/locale/Locale.h"
#include "online/server/VersionStateManager.h"

DESCRIBE(UpdateAvailableStartScreenButton, ComponentContainer, title, OtherButtonsToMove);

void UpdateAvailableStartScreenButton::OnFirstFrame() {
  ParentalGateButton::OnFirstFrame();
  float titleWidth = 0;
  if (title) {
    title->Text = Kelo::Locale::Locale::GetLocalizedString("START_UPDATE_BUTTON_TITLE");
    // Measured after the text is set, since the width depends on the language.
    titleWidth = title->WorldBounds().Size().x;
  }
  // Negative, so the slide goes left by the title's width and one unit more: with a title 3 wide,
  // a node at x = 10 ends at 6.
  activeStateXPositionDiff = -1 - titleWidth;
  GameManager::GetVersionStateManager()->GetVersionCheckState(
      {this, [this](const std::optional<VimoServerAPI::VersionCheckState>& state,
                    const std::optional<KeloServerAPI::Error>& error) {
         if (!error && state && state->updateExists) SlideIn();
       }});
}

void UpdateAvailableStartScreenButton::SlideIn() {
  // The answer arrives through a callback, and the player may have left the start scene by then.
  if (!PlaysetPlugin::IsStartSceneCurrentScene()) return;
  const auto slide = [this](const Ref<Node>& moved) {
    // The goal is relative to where the node stands now, so a second call would move everything
    // again.
    Tweens::LocalMoveX(moved, moved->LocalPosition().x + activeStateXPositionDiff, kSlideSeconds)
        .SetEase(Ease::OutBack);
  };
  slide(node());
  for (const Ref<Node>& other : OtherButtonsToMove) {
    if (other) slide(other);
  }
}

void UpdateAvailableStartScreenButton::OnGatePassed() {
  if (const Shared<PlaysetApp> app = PlaysetPlugin::GetCurrentApp()) app->OpenInStore();
}
