#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

namespace engine {
class TextRenderer;
}
class TouchInputParser;
class WebImage;

/// A web page as the game shows it on a card of its own where there is no web view: its title, its picture, and a
/// close button. A tap on the picture follows the page's link. It tells of both as a web view does, through the
/// parents' section's web-view events.
class WebViewPage : public Behaviour {
 public:
  static constexpr size_t kMaxBytes = 256 << 10;
  static constexpr float kTimeout = 20;  ///< Real seconds.
  static constexpr size_t kMaxTitle = 60;

  Ref<TextRenderer> title;
  Ref<WebImage> picture;
  Ref<TouchInputParser> pictureButton;
  Ref<TouchInputParser> closeButton;

  /// What the game reads of a page. Addresses are absolute, or empty.
  struct Page {
    std::string title;
    std::string picture;
    std::string link;
  };
  /// The first title, picture and link of an HTML page found at `address`.
  static Page Read(std::string_view html, std::string_view address);

  void Open(std::string url);
  void Close();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine Fetch(std::string url);
  void OnPictureReleased(const VTouch& touch, bool inside);
  void OnCloseReleased(const VTouch& touch, bool inside);

  std::string link_;
  bool closed_ = false;
};
