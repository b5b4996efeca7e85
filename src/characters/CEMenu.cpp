/*
 * Builds the bar of expression icons, pages through it and slides it between its open, closed and
 * hidden positions. OnCreate makes the pages when the feature is on, and Open and Close then move
 * the bar and tell the icons to show or hide. An icon pulled sideways calls Swipe, which changes
 * currentPackIndex_ and has DisplayActivePanel lay the pages out around it. Sidewalk, designer,
 * onboarding and the open menu hide the entry point through requests kept by source, so one can
 * withdraw its own without cancelling another's. All slides of the bar share moverTween_, and the
 * last one started wins.
 */
#include "characters/CEMenu.h"

#include "characters/CEDragOrigin.h"
#include "characters/CEMenuAnalyticsFacade.h"
#include "characters/CEMenuAudioFacade.h"
#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "creator/SidewalkController.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "frame/LoadingManager.h"
#include "frame/Onboarding.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/UISvg.h"
#include "graphics/animation/UISvgAnimator.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "online/config/RemoteConfigManager.h"
#include "startscreen/ScaleRectTransformToSafeArea.h"

DESCRIBE(CEMenu::ExpressionIconConfig, void, Icon, Expression, RemoteConfigFlag);
DESCRIBE(CEMenu, Behaviour, Mover, OpenButton, CloseButton, PackPanelTemplate, EmojiConfigs, ResetIconConfig,
         OpenCloseButton, OpenAnimation, CloseAnimation, OnboardingAnimation, PageIndicatorTemplate);
DESCRIBE_METHODS(CEMenu, Open, Close);

namespace {

constexpr float kOpenPosition = 0;
constexpr float kClosedPosition = -70;  // Less the bottom inset of the safe area.
constexpr float kHiddenPosition = -200;
constexpr float kMoveInTime = 0.26f;
constexpr float kMoveOutTime = 0.26f;
constexpr float kMoveInOutCooldown = 0.25f;
constexpr float kPanelSwipeTime = 0.45f;
constexpr float kOutsidePanelPositionOffset = 1200;
constexpr float kWidthPerEmoji = 45;
constexpr float kConstPositionOffset = 40;
constexpr int kEmojisPerPage = 12;
constexpr float kHideSlideTime = 0.2f;
constexpr float kIntroductionDelay = 1.75f;
constexpr float kIntroductionTime = 0.65f;

constexpr const char* kExpressionsSwitch = "CHARACTER_EXPRESSIONS_ENABLED";

bool RemoteSwitchIsOn(const std::string& key) {
  bool on = false;
  Ref<RemoteConfigManager> config = RemoteConfigManager::I();
  // A missing manager, a failed lookup and a value of false all count as off.
  return config && config->TryGetValue(key, on) && on;
}

/// Wide screens have room for larger icons on a bar held by the screen's height. One held by its width grows them
/// with the screen already, and fills it with a page: larger still, they would crowd each other out of their slots.
float IconScale(Ref<Node> menu) {
  constexpr float kNarrowAspect = 1.3333f, kWideAspect = 2.1666f;
  // An aspect of 1.75 lies halfway and gives 1.175. The canvas then takes it as a power: Match 1
  // keeps 1.175, Match 0 gives 1, and no canvas counts as 1.
  const float wide = Lerp(1, 1.35f, InverseLerp(kNarrowAspect, kWideAspect, Screen::Aspect()));
  const Ref<Canvas> canvas = Canvas::Of(menu);
  return std::pow(wide, canvas ? canvas->Match : 1.f);
}

}  // namespace

bool CEMenu::IgnoreExpression(const ExpressionIconConfig& config) {
  // An icon with no flag is always offered; one with a flag needs that switch turned on.
  return !config.RemoteConfigFlag.empty() && !RemoteSwitchIsOn(config.RemoteConfigFlag);
}

// Building.

void CEMenu::OnCreate() {
  if (!Onboarding::ShouldDisplayCEMenu() || !RemoteSwitchIsOn(kExpressionsSwitch)) {
    node()->SetActive(false);
    return;
  }
  BuildPages();
  if (Ref<ScaleRectTransformToSafeArea> safeArea = GetComponentInParent<ScaleRectTransformToSafeArea>())
    safeArea->OnInsetsApplied.Add(this, &CEMenu::OnInsetsApplied);
}

void CEMenu::BuildPages() {
  const float scale = IconScale(node());
  // Scaled before the pages are made, so that the copies inherit the scale.
  for (Ref<UISvg> svg : PackPanelTemplate->GetComponentsInChildren<UISvg>(Search::IncludeInactive)) {
    svg->transform()->SetLocalScale(Vec3{scale});
  }
  List<ExpressionIconConfig> page;
  for (const ExpressionIconConfig& config : EmojiConfigs) {
    if (IgnoreExpression(config)) continue;
    page.Add(config);
    // The exchange hands over the full page and leaves an empty one to go on filling. With 30
    // icons on offer the pages take 12, 12 and 6.
    if (page.Count() == kEmojisPerPage) AddPage(std::exchange(page, {}), scale);
  }
  if (!page.Empty()) AddPage(std::move(page), scale);
  // Switched off after the last page is made, since copies of an inactive template would be
  // inactive too.
  PackPanelTemplate->node()->SetActive(false);
  PageIndicatorTemplate->node()->SetActive(false);
}

void CEMenu::AddPage(List<ExpressionIconConfig> icons, float iconScale) {
  ExpressionPackPanel panel;
  panel.Rect = Instantiate(PackPanelTemplate, PackPanelTemplate->transform()->Parent());
  panel.Rect->SetAnchoredPosition({0, 0});
  // Taken from the new copy of the panel, so destroying it further down leaves the shared template
  // whole for the next page.
  Ref<CEDragOrigin> iconTemplate = panel.Rect->GetComponentInChildren<CEDragOrigin>(Search::IncludeInactive);
  panel.Indicator = Instantiate(PageIndicatorTemplate, PageIndicatorTemplate->transform()->Parent());

  // Comes on top of the twelve, as the last icon of each page.
  icons.Add(ResetIconConfig);
  // Each icon's slot grows with its drawing, so that the icons stand side by side across the page.
  Ref<UiRect> slot = iconTemplate->GetComponent<UiRect>();
  slot->SetSizeDelta({kWidthPerEmoji * iconScale, slot->SizeDelta.y});
  for (const ExpressionIconConfig& config : icons) {
    Ref<CEDragOrigin> icon = Instantiate(iconTemplate, iconTemplate->transform()->Parent());
    icon->Init(config.Expression, config.Icon);
    // Icons start sunk and inactive, and wait for Open to call Show.
    icon->Hide(true);
    panel.DragOrigins.Add(icon);
  }
  // A page is one slot wider than its icons, the reset among them.
  const float width = kWidthPerEmoji * iconScale * static_cast<float>(panel.DragOrigins.Count() + 1);
  panel.Rect->SetSizeDelta({width, panel.Rect->SizeDelta.y});
  DestroyNow(iconTemplate->node());
  expressionPackPanels_.Add(std::move(panel));
}

void CEMenu::OnFirstFrame() {
  sideWalkController_ = SidewalkController::Instance;
  if (sideWalkController_) {
    sideWalkController_->OnSideWalkOpen.Add(this, &CEMenu::OnSideWalkOpen);
    sideWalkController_->OnSideWalkClose.Add(this, &CEMenu::OnSideWalkClose);
  }
  analyticsFacade_ = GetComponent<CEMenuAnalyticsFacade>();
  audioFacade_ = GetComponent<CEMenuAudioFacade>();
  CloseButton->node()->SetActive(false);
  loadingManager_ = LoadingManager::Instance();
  loadingManager_->FadedIn.Add(this, &CEMenu::SceneFadedOut);
  if (Ref<HDSceneManager> designer = HDSceneManager::Instance()) {
    designer->OnEditModeChanged.Add(this, &CEMenu::HDEditModeChanged);
  }
  if (!SidewalkController::SidewalkOpen && Onboarding::ShouldIntroduceCEMenu()) Introduce();
}

void CEMenu::OnDestroyed() {
  if (loadingManager_) loadingManager_->FadedIn.Remove(this, &CEMenu::SceneFadedOut);
}

/// The bar rises into view, the first time it can be seen.
void CEMenu::Introduce() {
  // Has to come before the tween is made, because hiding kills moverTween_. Until the delay is
  // over the bar counts as hidden, and Open refuses.
  SetEntryPointHiddenFromOnboarding(true);
  moverTween_ = Tweens::AnchorMove(Mover, ClosedPosition(), kIntroductionTime)
                    .SetEase(Ease::OutCubic)
                    .SetDelay(kIntroductionDelay)
                    .OnStart(this, [this] {
                      if (OpenCloseButton) OpenCloseButton->PlayAsset(OnboardingAnimation);
                      SetEntryPointHiddenFromOnboarding(false);
                    });
}

void CEMenu::OnInsetsApplied(Vec2 offsetMin, Vec2 /*offsetMax*/) {
  bottomSafeAreaOffset_ = offsetMin.y;
  // An open menu counts as hidden through its own request, so new insets leave it where it is.
  if (!entryPointHidden_) Mover->SetAnchoredPosition(ClosedPosition());
}

// An inset offset of 20 puts the closed bar at -90.
Vec2 CEMenu::ClosedPosition() const { return {0, kClosedPosition - bottomSafeAreaOffset_}; }

void CEMenu::Slide(Vec2 target, float duration, Ease ease) {
  moverTween_.Kill();
  moverTween_ = Tweens::AnchorMove(Mover, target, duration).SetEase(ease);
}

// Hiding.

void CEMenu::SetEntryPointHidden(bool hidden, const std::string& source) {
  // A source has one entry, so asking twice does not need withdrawing twice. The bar stays hidden
  // while at least one entry is true.
  entrypointStateRequests_.Set(source, hidden);
  const bool wasHidden = entryPointHidden_;
  entryPointHidden_ = false;
  for (const auto& [requester, requested] : entrypointStateRequests_)
    entryPointHidden_ = entryPointHidden_ || requested;
  // A further request to hide a hidden bar starts no second slide, nor does a withdrawal when
  // nothing was hiding it.
  if (hidden == wasHidden) return;
  if (entryPointHidden_) {
    Slide({0, kHiddenPosition}, kHideSlideTime, Ease::InBack);
  } else {
    Slide(ClosedPosition(), kHideSlideTime, Ease::OutBack);
  }
}

void CEMenu::SetEntryPointHiddenFromOnboarding(bool hidden) {
  entrypointStateRequests_.Set("onboarding", hidden);
  entryPointHidden_ = hidden;
  // Stops here when showing, because that call comes from the start of the introduction's own
  // tween, which must not be killed.
  if (!hidden) return;
  moverTween_.Kill();
  Mover->SetAnchoredPosition({0, kHiddenPosition});
}

void CEMenu::OnSideWalkOpen() {
  // While the introduction waits out its delay the bar already counts as hidden, so the call below
  // returns before its own Slide. Without this the waiting tween would still raise the bar.
  moverTween_.Kill();
  SetEntryPointHidden(true, "sidewalk");
}

void CEMenu::OnSideWalkClose() { SetEntryPointHidden(false, "sidewalk"); }

void CEMenu::HDEditModeChanged(bool active) {
  // Comes before the request, since Close slides the bar to its closed position and would
  // otherwise replace the slide out of view.
  if (active) Close();
  SetEntryPointHidden(active, "hd");
}

// Opening and closing.

bool CEMenu::IsCoolingDown() const { return Time::Now() - moveStartTime_ < kMoveInOutCooldown; }

void CEMenu::Open() {
  // Open and Close share moveStartTime_, so neither runs within 0.25 seconds of the other.
  if (open_ || entryPointHidden_ || IsCoolingDown()) return;
  moveStartTime_ = Time::Now();
  // The menu's own request starts a slide to the hidden position. The Slide below has to follow it
  // to take its place, or the bar would leave instead of rising.
  SetEntryPointHidden(true, "open");
  open_ = true;
  OnOpen.Raise();
  Slide({0, kOpenPosition}, kMoveInTime, Ease::InOutQuad);
  if (analyticsFacade_) analyticsFacade_->OpenedMenu();
  if (audioFacade_) audioFacade_->Open.Play();
  for (int i = 0; i < expressionPackPanels_.Count(); ++i) {
    const List<Ref<CEDragOrigin>>& icons = expressionPackPanels_[i].DragOrigins;
    for (int j = 0; j < icons.Count(); ++j) {
      // On the page in view the icons rise one after another: the first after 0.1 seconds, the
      // fifth after 0.2. Those of other pages wait 0.5 seconds.
      icons[j]->Show(i == currentPackIndex_ ? 0.1f + 0.025f * static_cast<float>(j) : 0.5f);
    }
  }
  OpenButton->node()->SetActive(false);
  CloseButton->node()->SetActive(true);
  DisplayActivePanel(true);
  Onboarding::SetCEMenuIntroduced();
  if (OpenCloseButton) OpenCloseButton->PlayAsset(OpenAnimation);
}

void CEMenu::Close() {
  if (!open_ || IsCoolingDown()) return;
  moveStartTime_ = Time::Now();
  open_ = false;
  SetEntryPointHidden(false, "open");
  // The icons listen to this and release the copies that fingers still hold.
  OnClose.Raise();
  Slide(ClosedPosition(), kMoveOutTime, Ease::InQuad);
  if (analyticsFacade_) analyticsFacade_->ClosedMenu();
  if (audioFacade_) audioFacade_->Close.Play();
  // The icons of the page in view leave from right to left.
  for (int i = 0; i < expressionPackPanels_.Count(); ++i) {
    const List<Ref<CEDragOrigin>>& icons = expressionPackPanels_[i].DragOrigins;
    const int n = icons.Count();
    for (int j = 0; j < n; ++j) {
      // With 13 icons the last leaves at once and the first after 0.015 * 12 = 0.18 seconds.
      icons[j]->Hide(false, i == currentPackIndex_ ? 0.015f * static_cast<float>(n - 1 - j) : 0.015f, kMoveOutTime);
    }
  }
  OpenButton->node()->SetActive(true);
  CloseButton->node()->SetActive(false);
  if (OpenCloseButton) OpenCloseButton->PlayAsset(CloseAnimation);
}

// Pages.

bool CEMenu::IsRunningSwipeAnimation() const { return Time::Now() - swipeStartTime_ < kPanelSwipeTime; }

bool CEMenu::Swipe(bool left) {
  if (IsRunningSwipeAnimation()) return false;
  // A swipe to the left leads to the next page, and there is no wrapping round at the ends. The
  // false tells the calling icon to keep its drag.
  if (left ? currentPackIndex_ >= expressionPackPanels_.Count() - 1 : currentPackIndex_ <= 0) return false;
  currentPackIndex_ += left ? 1 : -1;
  for (const ExpressionPackPanel& panel : expressionPackPanels_) panel.SwipeAnimation(left);
  DisplayActivePanel(false);
  return true;
}

void CEMenu::DisplayActivePanel(bool atOnce) {
  for (int i = 0; i < expressionPackPanels_.Count(); ++i) {
    const ExpressionPackPanel& panel = expressionPackPanels_[i];
    const bool current = i == currentPackIndex_;
    panel.Indicator->color = current ? Color::White() : Color{1, 1, 1, 0.4f};
    // Decides whether the icons can be torn off, and does not switch nodes on or off. On the page
    // being left it also drops a drag still tied to an icon.
    panel.SetVisible(current);
    // With page 0 current, page 0 stands at x = 40 and page 1 at 1240. After a swipe to page 1
    // they stand at -1160 and 40, and the page in view sits 20 units higher than the others.
    const Vec2 position{kOutsidePanelPositionOffset * static_cast<float>(i - currentPackIndex_) + kConstPositionOffset,
                        current ? 10.f : -10.f};
    if (atOnce) {
      panel.Rect->SetAnchoredPosition(position);
    } else {
      Tweens::AnchorMove(panel.Rect, position, kPanelSwipeTime).SetEase(Ease::InOutCirc);
    }
  }
  // Set on opening as well, so swipes are refused for 0.45 seconds after that too.
  swipeStartTime_ = Time::Now();
}

void CEMenu::ExpressionPackPanel::SwipeAnimation(bool left) const {
  for (Ref<CEDragOrigin> icon : DragOrigins) icon->SwipeBetweenPanelsSwoosh(left);
}

void CEMenu::ExpressionPackPanel::SetVisible(bool visible) const {
  for (Ref<CEDragOrigin> icon : DragOrigins) icon->SetDetachable(visible);
}

/// Expressions last until the next scene.
void CEMenu::SceneFadedOut() {
  for (Ref<Character> character : Character::AllInScene.Copy()) {
    if (character && character->FaceAnimator) {
      character->FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, true, true);
    }
  }
}
