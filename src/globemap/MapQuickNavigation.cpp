/*
 * Ties the signpost, the bar of district buttons and the map's strip to one scroll position. While
 * the scroll view is moving, the late tick carries its page position to the strip; the sign then
 * reads the strip's interpolated index. SetShowing switches between open and closed, and
 * ManagedTick eases the bar, turns the sign's face and lowers the camera over the following
 * frames. Page numbers, button indices and the sign's index may be looped, running beyond the
 * district count, and are unlooped when an icon is looked up.
 */
#include "globemap/MapQuickNavigation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "globemap/District.h"
#include "globemap/GlobeMapCamera.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/MapNavigationButton.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "kit/view/KeloScrollView.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(MapQuickNavigation, ComponentContainer, sign, signAnimator, signTouchParser, OpenAnimation, CloseAnimation,
         signFrontMeshComponent, signFront, signFrontRotationCurve, signFrontRotationDuration, signAnimationCurve,
         wiggleAnimation, navigationBarView, scrollView, navigationButtonTemplate, MapController);

namespace {

constexpr const char* kWiggle = "Wiggle2";
constexpr const char* kPress = "ButtonPress";
constexpr float kClipBlendTime = 0.1f;  ///< Seconds.
constexpr float kFollowRate = 5;        ///< Per second.
constexpr float kButtonZ = -3;
constexpr float kSwingOverIndex = 0.55f;  ///< Districts of scroll beyond which the signpost may swing over.
constexpr float kSwingOverAngle = 130;    ///< Degrees.

// Maps an angle of 0 to 360 degrees to a signed lean: 350 becomes -10, and 90 stays 90.
float AboutZero(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void MapQuickNavigation::OnCreate() {
  ComponentContainer::OnCreate();
  mainCamera = Camera::Main();
  // The resting height from which ManagedTick subtracts the lift, so the lift does not add up from
  // frame to frame.
  if (mainCamera) originalCameraPosition = mainCamera->transform()->Position();
  if (sign) {
    signAnimation = sign->GetComponent<AnimationPlayer>();
    wiggleAnimation.Animation = signAnimation;
    wiggleAnimation.AnimationName = kWiggle;
    if (!signAnimator) signAnimator = sign->GetComponentInChildren<MeshAnimator>();
  }
}

void MapQuickNavigation::OnActivate() {
  ComponentContainer::OnActivate();
  if (signTouchParser) signTouchParser->OnRelease.Add(this, &MapQuickNavigation::OnSignRelease);
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
}

void MapQuickNavigation::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (signTouchParser) signTouchParser->OnRelease.Remove(this, &MapQuickNavigation::OnSignRelease);
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
}

int MapQuickNavigation::DistrictCount() const { return MapController ? MapController->UnlockedDistricts.Count() : 0; }

// SetupButtons appends to the list, so a bar that already has buttons needs clean to avoid a
// second set.
void MapQuickNavigation::ReloadBar(bool clean) {
  if (clean) CleanBar();
  SetupButtons();
}

void MapQuickNavigation::CleanBar() {
  for (const Ref<MapNavigationButton> button : navigationButtons) {
    if (button) Destroy(button->node());
  }
  navigationButtons.Clear();
}

float MapQuickNavigation::GetContentViewPadding() const {
  // The map's controller builds the bar as it is created, which can come before this navigation's own creation.
  const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
  const float halfHeight = camera ? camera->HalfHeight : 0;
  const float visibleWidth =
      2 * halfHeight * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // Leaves room for one button in the middle of the view: a visible width of 17.5 gives 7 on
  // either side of a 3.5 wide button.
  return (visibleWidth - BUTTON_WIDTH) * 0.5f;
}

float MapQuickNavigation::GetShowTranslation() const {
  const Ref<CollisionArea> area = navigationBarView ? navigationBarView->rect : nullptr;
  return area ? area->GetVudizHeight() : 0;
}

void MapQuickNavigation::SetupButtons() {
  if (!scrollView || !navigationButtonTemplate || !MapController) return;
  const int n = DistrictCount();
  const float padding = GetContentViewPadding();
  // The last button has no margin after it: five districts take 5 * 4.5 - 1 = 21.5 units.
  const float length = static_cast<float>(n) * PAGE - BUTTON_MARGIN;
  const Ref<KeloView> content = scrollView->GetContentView();
  if (const Ref<CollisionArea> area = content->rect) area->SetSize(length + 2 * padding, area->GetVudizHeight());
  scrollView->SetPageSize(PAGE);
  for (int i = 0; i < n; ++i) {
    const Ref<MapNavigationButton> button = Instantiate(navigationButtonTemplate, content->node());
    ShowDistrictIcon(button->GetMeshComponent(), i);
    button->Init(this, i);
    // Buttons stand one page apart, so scrolling by i pages brings button i to where button 0
    // stood.
    if (const Ref<KeloView> view = button->GetView()) view->SetUIPositionX(padding + PAGE * static_cast<float>(i));
    button->transform()->SetLocalPosition({0, 0, kButtonZ});
    navigationButtons.Add(button);
  }
  // Undoes the padding formula to get the visible width back. Looping needs a strip longer than
  // that: with 17.5 visible, four districts (17) do not loop and five (21.5) do, if the flag is
  // on.
  const float visibleWidth = 2 * padding + BUTTON_WIDTH;
  const bool infinite = visibleWidth < length && ShouldSupportInfiniteScrolling;
  scrollMode = infinite ? ScrollMode::Infinite : ScrollMode::RubberBand;
  scrollView->SetInfiteScrolling(infinite);
  if (infinite) RepositionNavigationButtons();
}

// Takes a looped index. The icon keeps its present mesh when the district has no valid one.
void MapQuickNavigation::ShowDistrictIcon(Ref<SVGMeshComponent> icon, int districtIndex) const {
  const int n = DistrictCount();
  if (!icon || n == 0) return;
  const Ref<District> district =
      MapController->UnlockedDistricts[GlobeMapDistrictManager::UnloopedIndex(districtIndex, n)];
  if (district && district->NavigationBarMeshReference.IsValid())
    icon->SetMesh(district->NavigationBarMeshReference.ToResourceID());
}

// Moves buttons by whole rounds so that they lie within half a round of the scroll position, which
// makes a few buttons look like an endless strip.
void MapQuickNavigation::RepositionNavigationButtons() {
  const int n = DistrictCount();
  const float length = PAGE * static_cast<float>(n);
  if (length <= 0) return;
  const float padding = GetContentViewPadding();
  const float scroll = scrollView->GetScrollPosition().x;
  for (const Ref<MapNavigationButton> button : navigationButtons) {
    const Ref<KeloView> view = button->GetView();
    if (!view) continue;
    const float u = view->GetUIPositionX();
    // Counts the rounds a button is off. With five districts a round is 22.5; at scroll 22.5
    // button 0 gives (11.25 - 22.5) / 22.5 = -0.5, and floor makes that -1, where a bare cast
    // would give 0. The button moves 22.5 to the right.
    const int k = static_cast<int>(std::floor((length * 0.5f + (u - padding - scroll)) / length));
    if (k == 0) continue;
    view->SetUIPositionX(u - length * static_cast<float>(k));
    // Keeps Index equal to the page the button now stands on (0 becomes 5 in that example), so a
    // tap scrolls to this copy and not a round back.
    button->Index -= k * n;
  }
}

void MapQuickNavigation::ScrollToIndex(int index) {
  if (scrollView) scrollView->ScrollToPage(index, true);
}

void MapQuickNavigation::SetShowing(bool showing) {
  // A repeated call must not restart the turn of the sign or its clip.
  if (showing == isShowing) return;
  isShowing = showing;
  lastShowStateSwitchTime = Time::Now();
  const Ref<GlobeMapDistrictManager> districts = MapController ? MapController->DistrictManager : nullptr;
  if (showing) {
    if (districts) {
      // From here the bar leads the strip, so the strip's own motion has to end before its closest
      // district is read.
      districts->StopScrolling();
      const bool infinite = scrollMode == ScrollMode::Infinite;
      const int page = infinite ? districts->GetClosestLoopedDistrictIndex() : districts->GetClosestDistrictIndex();
      if (scrollView) scrollView->ScrollToPage(page, false);
      // The looped page may be rounds away from where the buttons were left.
      if (infinite) RepositionNavigationButtons();
    }
    if (signAnimator) signAnimator->SetAnimation(OpenAnimation);
  } else {
    // The closed sign measures its lean from the index it shows, so it starts from the district
    // the strip stands at.
    if (districts) ChangeSignIconToIndex(districts->GetInterpolatedLoopedDistrictIndex());
    if (signAnimator) signAnimator->SetAnimation(CloseAnimation);
  }
  if (signAnimator) {
    signAnimator->Jump(0);
    signAnimator->Play();
  }
}

void MapQuickNavigation::OnSignRelease(const VTouch& /*touch*/, bool /*inside*/) {
  SetShowing(!isShowing);
  if (signAnimation) signAnimation->Blend(kPress, 1, kClipBlendTime);
  // Static, so the wiggle stays off on later visits to the map too.
  hasOpened = true;
}

void MapQuickNavigation::ManagedTick() {
  const float hiddenY = -GetShowTranslation();
  if (navigationBarView) {
    const float y = navigationBarView->GetUIPositionY();
    // Covers a share of the remaining way each frame, about a twelfth at 60 frames a second, so
    // the bar slows as it arrives.
    navigationBarView->SetUIPositionY(Lerp(y, isShowing ? 0 : hiddenY, Time::Delta() * kFollowRate));
  }
  if (signFront) {
    // The switch time starts at minus infinity, which clamps to 1 and shows the closed sign at
    // rest. Closing runs the curve backwards. With the default curve and 0.24 seconds, the face is
    // edge-on (scale 0) after 0.12 and mirrored (-1) when open.
    const float c = Clamp01((Time::Now() - lastShowStateSwitchTime) / signFrontRotationDuration);
    signFront->SetLocalScale({signFrontRotationCurve.Evaluate(isShowing ? c : 1 - c), 1, 1});
  }
  // The bar and the sign's face still finish their motion under the lock; the camera and the
  // wiggle wait.
  if (LoadingManager::LockGuiInteractions) return;
  // The map camera's flight onto a building owns the view until the location loads.
  const Ref<GlobeMapCamera> mapCamera = GlobeMapCamera::Instance();
  if (mainCamera && navigationBarView && !(mapCamera && mapCamera->IsZooming())) {
    // Zero when the bar is hidden and the bar's full height when it is open. Lowering the camera
    // by this much makes the map appear to rise with the bar.
    const float lift = navigationBarView->GetUIPositionY() + GetShowTranslation();
    CSTransform::SetY(mainCamera->transform(), originalCameraPosition.y - lift);
  }
  if (!hasOpened && !(MapController && MapController->IsGlobeScrolling())) wiggleAnimation.Tick();
}

void MapQuickNavigation::ManagedLateTick() {
  const Ref<GlobeMapDistrictManager> districts = MapController ? MapController->DistrictManager : nullptr;
  // An idle scroll view must not write its page, or it would hold the strip in place while the map
  // itself is scrolled.
  if (scrollView && districts && !scrollView->IsIdle()) {
    districts->ScrollToInterpolatedDistrictIndex(scrollView->GetPagePosition(), LoopSelection::Closest, false);
    if (scrollMode == ScrollMode::Infinite) RepositionNavigationButtons();
  }
  if (isShowing) {
    ShowStripDistrictOnOpenSign();
  } else {
    UpdateSignFrontIcon();
  }
}

void MapQuickNavigation::ShowStripDistrictOnOpenSign() {
  // The open board faces the child without leaning, and names the district that the bar has taken the strip to.
  const Ref<GlobeMapDistrictManager> districts = MapController ? MapController->DistrictManager : nullptr;
  if (!districts) return;
  const float x = districts->GetInterpolatedLoopedDistrictIndex();
  // Compares rounded indices, so the mesh is set when the nearest district changes and not on each
  // frame.
  if (static_cast<int>(std::nearbyint(x)) != currentDistrictIndexOnSign) ChangeSignIconToIndex(x);
}

void MapQuickNavigation::UpdateSignFrontIcon() {
  const Ref<GlobeMapDistrictManager> districts = MapController ? MapController->DistrictManager : nullptr;
  if (!districts || !sign) return;
  const float x = districts->GetInterpolatedLoopedDistrictIndex();
  // Offset in districts from the one on the sign; the curve turns it into the lean that the sign
  // eases towards.
  const float d = x - static_cast<float>(currentDistrictIndexOnSign);
  const float current = AboutZero(sign->LocalEulerAngles().z);
  float angle = LerpAngle(current, signAnimationCurve.Evaluate(d), Time::Delta() * kFollowRate);
  angle = AboutZero(angle < 0 ? angle + 360 : angle);
  CSTransform::SetLocalEulerAngleZ(sign, angle);
  // The scroll limit lies above one half to keep the sign from flickering between neighbours: from
  // district 2 it may change at 2.56, and the offset is then -0.44, so it cannot change back until
  // the scroll is below 2.45.
  if (std::abs(d) <= kSwingOverIndex || std::abs(angle) <= kSwingOverAngle) return;
  // Jumps to the opposite lean, 135 becoming -130, so the new icon comes in from the other side
  // and eases upright on later ticks.
  CSTransform::SetLocalEulerAngleZ(sign, -kSwingOverAngle * Sign(angle));
  ChangeSignIconToIndex(x);
}

void MapQuickNavigation::ChangeSignIconToIndex(float index) {
  currentDistrictIndexOnSign = static_cast<int>(std::nearbyint(index));
  ShowDistrictIcon(signFrontMeshComponent, currentDistrictIndexOnSign);
}
