/*
 * Shows a banner in a named place of the interface. The controller's event reaches PresentBanner,
 * which ignores other surfaces' names and otherwise creates the banner under this node, still
 * folded. From then on ShowBanner and HideBanner drive it, called from outside or by the globe
 * map's scroller. Handlers are added on activation and taken off on deactivation.
 */
#include "online/config/banners/BannerSurfaceView.h"

#include "engine/text/Unicode.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiRect.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapScroller.h"
#include "online/config/banners/Banner.h"
#include "online/config/banners/BannerSystemController.h"
#include "presentation/sound/MusicBeats.h"

namespace Banners {

DESCRIBE(BannerSurfaceView, Behaviour, surfaceName, bannerSystemController, attachmentPoint);

void BannerSurfaceView::OnActivate() {
  bannerSystemController->OnPresentBannerEventHandler.Add(this, &BannerSurfaceView::PresentBanner);
  FollowScroller();
}

// The map may have come after this view.
void BannerSurfaceView::OnFirstFrame() { FollowScroller(); }

void BannerSurfaceView::OnDeactivate() {
  if (bannerSystemController)
    bannerSystemController->OnPresentBannerEventHandler.Remove(this, &BannerSurfaceView::PresentBanner);
  if (scroller_) {
    scroller_->OnScrollStart.Remove(this, &BannerSurfaceView::HideBanner);
    scroller_->OnScrollEnd.Remove(this, &BannerSurfaceView::ShowBanner);
  }
  // FollowScroller returns early while this is set, so it must be cleared for the next activation
  // to subscribe again.
  scroller_ = {};
}

void BannerSurfaceView::FollowScroller() {
  // This runs on activation and again on the first frame; the check for a known scroller keeps the
  // handlers from being added twice.
  if (scroller_ || !GlobeMapController::HasInstance()) return;
  scroller_ = GlobeMapController::GetInstance()->Scroller;
  if (!scroller_) return;
  scroller_->OnScrollStart.Add(this, &BannerSurfaceView::HideBanner);
  scroller_->OnScrollEnd.Add(this, &BannerSurfaceView::ShowBanner);
}

void BannerSurfaceView::PresentBanner(const BannerContent& content, const std::string& surface) {
  if (Unicode::ToLower(surface) != Unicode::ToLower(surfaceName)) return;
  if (banner_) {
    // It lasts until the frame ends, and must not be taken for the new one meanwhile.
    banner_->node()->SetActive(false);
    Destroy(banner_->node());
  }
  banner_ = Instantiate(content.banner, node())->GetComponent<Banner>();
  // Comes after the new banner is created, since it searches the children for beat listeners.
  JoinMusic();
  if (!attachmentPoint) return;
  // The banner takes its position from this button, unless its own setPosition is off.
  banner_->button = attachmentPoint;
  PassPressesToButton();
}

void BannerSurfaceView::JoinMusic() {
  const Ref<Node> music = Scenes::FindNode("Music");
  const Ref<MusicBeats> beats = music ? music->GetComponent<MusicBeats>() : nullptr;
  if (!beats) return;
  for (Ref<IBeatListener> listener : GetComponentsInChildren<IBeatListener>()) beats->AddListener(listener);
}

void BannerSurfaceView::PassPressesToButton() {
  const Ref<PointerTrigger> trigger = GetComponentInChildren<PointerTrigger>();
  if (!trigger) return;
  using enum PointerEventType;
  // Each pointer event on the banner is sent on to the button's node as a message: Down becomes
  // "OnPress", for example. The button is captured by value, so the handler keeps the one it was
  // made with.
  for (auto [type, method] : {std::pair{Down, "OnPress"}, {Up, "OnRelease"}, {Exit, "OnExit"}})
    trigger->On(type).Add(attachmentPoint, [button = attachmentPoint, method](auto&) { button->node()->Send(method); });
}

void BannerSurfaceView::ShowBanner() {
  if (banner_) banner_->ShowBanner(0);
}

void BannerSurfaceView::HideBanner() {
  if (banner_) banner_->FoldBanner();
}

void BannerSurfaceView::AddClickEventListener(Action<> callback) {
  if (!banner_) return;
  // The callback goes on the trigger found now. A trigger that comes with a later banner does not
  // have it, so it must be added again after each PresentBanner.
  if (Ref<PointerTrigger> trigger = GetComponentInChildren<PointerTrigger>())
    trigger->On(PointerEventType::Click).Add([callback](const PointerEvent&) { callback(); });
}

}  // namespace Banners
