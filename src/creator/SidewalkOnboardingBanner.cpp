/*
 * Requests a banner by name and, when the answer arrives, puts a copy of it under this node beside
 * the button it belongs to. ShowBanner stores the delay and the button, subscribes and sends the
 * request; OnBannerRequested then replaces any earlier copy, picks the side that fits, attaches
 * the press handlers and unfolds the result. The stored button links these steps: it is handed to
 * the copy, measured for room and listened to for presses.
 */
#include "creator/SidewalkOnboardingBanner.h"

#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"
#include "engine/text/Unicode.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "online/config/banners/Banner.h"
#include "online/config/banners/BannerRemoteConfigReader.h"
#include "online/config/banners/BannerSystemController.h"

DESCRIBE(SidewalkOnboardingBanner, Behaviour, bannerSystemController, otherSideBanner);

void SidewalkOnboardingBanner::ShowBanner(const Banners::RemoteBannerData& data, Ref<UiRect> attachedTo, float delay) {
  // OnBannerRequested reads both of these when the answer comes, so they are set before the
  // request goes out.
  openingDelay_ = delay;
  buttonAttachedTo_ = attachedTo;
  if (!bannerSystemController) return;
  bannerSystemController->OnPresentBannerEventHandler.Add(this, &SidewalkOnboardingBanner::OnBannerRequested);
  if (!bannerSystemController->BannerExsists(data.Name)) return;
  // The answer carries a surface, so that is what is kept for matching, while the name only labels
  // the node.
  currentBannerName_ = data.Surface;
  node()->Name = data.Name;
  bannerSystemController->RequestBanner(data.Name, data.Surface, data.Url);
}

void SidewalkOnboardingBanner::HideBanner() {
  if (banner_) banner_->FoldBanner();
}

void SidewalkOnboardingBanner::OnBannerRequested(const Banners::BannerContent& content, const std::string& surface) {
  bannerSystemController->OnPresentBannerEventHandler.Remove(this, &SidewalkOnboardingBanner::OnBannerRequested);
  if (Unicode::ToLower(surface) != Unicode::ToLower(currentBannerName_)) return;
  if (banner_) {
    // It lasts until the frame ends, and must not be taken for the new one meanwhile.
    banner_->node()->SetActive(false);
    Destroy(banner_->node());
  }
  banner_ = Present(content.banner);
  // Room can only be measured on a copy that is already in place, so the requested banner is built
  // first and swapped if it does not fit.
  if (banner_ && otherSideBanner && !HasRoomBesideButton(*banner_)) {
    banner_->node()->SetActive(false);
    Destroy(banner_->node());
    banner_ = Present(otherSideBanner);
  }
  ListenForPresses();
  if (banner_) banner_->ShowBanner(openingDelay_);
}

// Gives null when the template has no Banner component, so callers test the result before using
// it.
Ref<Banners::Banner> SidewalkOnboardingBanner::Present(Ref<Node> bannerTemplate) {
  const Ref<Node> copy = Instantiate(bannerTemplate, node());
  copy->SetLocalPosition({});
  const Ref<Banners::Banner> banner = copy->GetComponent<Banners::Banner>();
  if (banner) banner->button = buttonAttachedTo_;
  return banner;
}

// Whether the flag, unfolded, stays on the screen beside its button: on a narrow screen the sidewalk's buttons reach
// its edge.
bool SidewalkOnboardingBanner::HasRoomBesideButton(const Banners::Banner& banner) const {
  const Ref<UiRect> frame = banner.GetComponent<UiRect>();
  const Ref<UiRect> flag = banner.bannerTransform ? banner.bannerTransform->GetComponent<UiRect>() : nullptr;
  // With nothing to measure, the banner counts as fitting and the requested side is kept.
  if (!buttonAttachedTo_ || !frame || !flag) return true;
  // One unit is converted to screen pixels through two points. At 2 pixels per unit, a flag 300
  // wide reaches 600 pixels; beside a right edge at 1500 on a screen 2000 wide it would end at
  // 2100, so there is no room.
  const float pixelsPerUnit = frame->LocalToScreen({1, 0}).x - frame->LocalToScreen({0, 0}).x;
  const float reach = flag->Size().x * pixelsPerUnit;
  const Rect button = buttonAttachedTo_->LocalRect();
  if (banner.side == Banners::Banner::Side::Right)
    return buttonAttachedTo_->LocalToScreen({button.x + button.width, 0}).x + reach <= Screen::Width();
  return buttonAttachedTo_->LocalToScreen({button.x, 0}).x - reach >= 0;
}

/// A press on the banner or on its button stops it for good; its close button only folds it.
void SidewalkOnboardingBanner::ListenForPresses() {
  if (Ref<PointerTrigger> trigger = GetComponentInChildren<PointerTrigger>())
    trigger->On(PointerEventType::Down).Add(this, [this](const PointerEvent&) { OnPressed(true); });
  // The button outlasts the banners shown beside it. Without this test, each new banner would add
  // another handler to the same button.
  if (buttonAttachedTo_ && buttonAttachedTo_ != listenedButton_) {
    Ref<PointerTrigger> trigger = buttonAttachedTo_->GetComponent<PointerTrigger>();
    if (!trigger) trigger = buttonAttachedTo_->node()->AddComponent<PointerTrigger>();
    trigger->On(PointerEventType::Down).Add(this, [this](const PointerEvent&) { OnPressed(false); });
    listenedButton_ = buttonAttachedTo_;
  }
  if (!banner_) return;
  if (Ref<UiButton> close = banner_->GetComponentInChildren<UiButton>())
    close->OnClick.Add(this, &SidewalkOnboardingBanner::OnCloseButtonPressed);
}

void SidewalkOnboardingBanner::OnPressed(bool bannerPressed) {
  if (banner_) banner_->FoldBanner();
  SidewalkEntryPointsOnboardingBehaviour::SetAsDoNotShowAgain(
      SidewalkEntryPointsOnboardingBehaviour::EntryPointType::CC);
  // Tapping the banner does what tapping its button does.
  if (!bannerPressed || !buttonAttachedTo_) return;
  // Done only for a press on the banner, since a press on the button already leads to its own
  // click.
  if (Ref<UiButton> target = buttonAttachedTo_->GetComponent<UiButton>()) target->OnClick.Raise();
}

void SidewalkOnboardingBanner::OnCloseButtonPressed() {
  if (banner_) banner_->FoldBanner();
}
