#pragma once

#include <string>

#include "engine/Engine.h"

class WebViewPage;

/// The web-view scene's own behaviour: it shows the page chosen before the scene was loaded, and leaves for a
/// location or the start screen once the page sends a message back or is closed.
class NolliNewsCallback : public Behaviour {
 public:
  static inline std::string WebViewURL;  ///< Set before that scene is loaded.
  static constexpr const char* ON_CLOSE_WEB_VIEW_MESSAGE = "none";

  std::string nolliNewsMessage = ON_CLOSE_WEB_VIEW_MESSAGE;  ///< The page's last message.
  /// Shows the page in place of the system's web view, where there is none.
  Ref<WebViewPage> page;

  /// A message of the page: "appjump", "none", or "nollinews://;gotoscene;<title>;<camera x>".
  void NolliNewsMessage(const std::string& message);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnWebViewClosed();
  Routine HandleClosed();
  /// The start screen when `title` is empty.
  static void GoToScene(std::string title);
  static Routine LoadScene(std::string title);
};
