#pragma once

#include <string>

/// What the web-view scene is to show.
class NolliNewsCallback {
 public:
  static inline std::string WebViewURL;  ///< Set before that scene is loaded.
};
