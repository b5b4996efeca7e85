#include "creator/SidewalkOnboardingBanner.h"

#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"
#include "engine/text/Unicode.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "online/config/banners/Banner.h"
#include "online/config/banners/BannerRemoteConfigReader.h"
#include "online/config/banners/BannerSystemController.h"

DESCRIBE(SidewalkOnboardingBanner, Behaviour, bannerSystemController);

void SidewalkOnboardingBanner::ShowBanner(const Banners::RemoteBannerData& data, Ref<UiRect> attachedTo, float delay) {
  openingDelay_ = delay;
  buttonAttachedTo_ = attachedTo;
  if (!bannerSystemController) return;
  bannerSystemController->OnPresentBannerEventHandler.Add(this, &SidewalkOnboardingBanner::OnBannerRequested);
  if (!bannerSystemController->BannerExsists(data.Name)) return;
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
  Ref<Node> copy = Instantiate(content.banner, node());
  copy->SetLocalPosition({});
  banner_ = copy->GetComponent<Banners::Banner>();
  if (banner_) banner_->button = buttonAttachedTo_;
  ListenForPresses();
  if (banner_) banner_->ShowBanner(openingDelay_);
}

/// A press on the banner or on its button stops it for good; its close button only folds it.
void SidewalkOnboardingBanner::ListenForPresses() {
  if (Ref<PointerTrigger> trigger = GetComponentInChildren<PointerTrigger>())
    trigger->On(PointerEventType::Down).Add(this, [this](const PointerEvent&) { OnPressed(true); });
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
  if (Ref<UiButton> target = buttonAttachedTo_->GetComponent<UiButton>()) target->OnClick.Raise();
}

void SidewalkOnboardingBanner::OnCloseButtonPressed() {
  if (banner_) banner_->FoldBanner();
}
