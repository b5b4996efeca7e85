#pragma once

#include "engine/Engine.h"

class GlobeMapScroller;

namespace engine {
class UiRect;
}

namespace Banners {

class Banner;
class BannerSystemController;
struct BannerContent;

/// A named place in the interface where one banner at a time is shown. On the globe map, the banner folds while the
/// map scrolls, and a tap on it acts on the button that it belongs to.
class BannerSurfaceView : public Behaviour {
 public:
  std::string surfaceName;  ///< Its case does not matter.
  Ref<BannerSystemController> bannerSystemController;
  Ref<UiRect> attachmentPoint;  ///< The button that the banner belongs to, if there is one.

  /// Replaces the banner with a new, folded one, if `surface` is this one's name.
  void PresentBanner(const BannerContent& content, const std::string& surface);

  // These do nothing until a banner has been presented.
  void ShowBanner();
  void HideBanner();
  void AddClickEventListener(Action<> callback);

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  /// On the globe map, the banner folds while the strip scrolls.
  void FollowScroller();
  void JoinMusic();
  void PassPressesToButton();

  Ref<Banner> banner_;
  Ref<GlobeMapScroller> scroller_;
};

}  // namespace Banners
