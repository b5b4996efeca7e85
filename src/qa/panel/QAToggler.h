#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// Turns the pages of the QA panel, and shows and hides its windows.
class QAToggler : public Behaviour {
 public:
  Ref<Node> QATool;
  Ref<Node> ObjectDebugWindow;
  List<Ref<Node>> pages;
  Ref<Node> LogConsole;
  Ref<engine::UiText> pageText;
  int currentPage = 0;

  void TurnPage();
  void TurnToPage(int page);
  void TurnBackPage();
  void ToggleBetweenPages();
  void ToggleConsole();
  void ToggleObjectDebugWindow();
  void DisableQATool();

 protected:
  void OnFirstFrame() override;
};
