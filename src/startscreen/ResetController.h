#pragma once

#include "engine/Engine.h"

class StartScreenState;
enum class StartScreenPopup : int32_t;

/// The reset of the saved vudiz that the start screen offers: it opens and closes the confirmation through the start
/// screen's popup state, wipes the saves and tells of it.
class ResetController : public Object {
 public:
  using PromptActivationHandler = Event<bool>;
  using VudizResetHandler = Event<>;

  PromptActivationHandler OnPromptActiveStateChanged;
  VudizResetHandler OnVudizReset;

  explicit ResetController(Shared<StartScreenState> startScreenState);
  ~ResetController() override;

  void ShowPrompt();
  void DismissPrompt();
  void ResetVudiz();

 private:
  void OnPopupStateChanged(StartScreenPopup popup);

  Shared<StartScreenState> _startScreenState;
};
