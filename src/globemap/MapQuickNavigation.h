#pragma once

#include "behaviours/RepeatedAnimation.h"
#include "engine/animation/AnimationCurve.h"
#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"

namespace engine {
class AnimationPlayer;
class Camera;
}  // namespace engine
class GlobeMapController;
class KeloScrollView;
class KeloView;
class MapNavigationButton;
class TouchInputParser;

/// The signpost on the globe map and its bar of district buttons. Closed, the signpost shows the centre district's
/// icon and swings over to the next one as the map scrolls; open, the bar lifts the view, the strip follows the bar
/// and the signpost names the district it has come to. Until it is first opened, the signpost wiggles now and then
/// while the map stands still.
class MapQuickNavigation : public ComponentContainer {
 public:
  enum class ScrollMode { RubberBand = 0, Infinite = 1 };

  static inline bool ShouldSupportInfiniteScrolling = false;
  static constexpr float BUTTON_WIDTH = 3.5f;  ///< Vudiz units.
  static constexpr float BUTTON_MARGIN = 1.0f;
  static constexpr float PAGE = BUTTON_WIDTH + BUTTON_MARGIN;

  static inline bool hasOpened = false;  ///< For the app run.

  Ref<Node> sign;
  Ref<MeshAnimator> signAnimator;
  Ref<TouchInputParser> signTouchParser;
  Ref<MeshAnimationAsset> OpenAnimation, CloseAnimation;
  Ref<SVGMeshComponent> signFrontMeshComponent;
  Ref<Node> signFront;
  AnimationCurve signFrontRotationCurve{{0, 1}, {0.5f, 0}, {1, -1}};
  float signFrontRotationDuration = 0.24f;  ///< Seconds.
  AnimationCurve signAnimationCurve;        ///< Degrees of lean over the scroll offset in districts.
  RepeatedAnimation wiggleAnimation;        ///< Its clip and name are the signpost's; its delay is authored.
  Ref<KeloView> navigationBarView;
  Ref<KeloScrollView> scrollView;
  Ref<MapNavigationButton> navigationButtonTemplate;
  Ref<GlobeMapController> MapController;

  bool IsShowing() const { return isShowing; }
  void SetShowing(bool showing);
  void ToggleShow() { SetShowing(!isShowing); }
  void ReloadBar(bool clean);
  void CleanBar();
  void SetupButtons();
  void ScrollToIndex(int index);
  float GetShowTranslation() const;
  float GetContentViewPadding() const;
  void ChangeSignIconToIndex(float index);

  void ManagedTick() override;
  void ManagedLateTick() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnSignRelease(const VTouch& touch, bool inside);
  void RepositionNavigationButtons();
  void UpdateSignFrontIcon();
  void ShowStripDistrictOnOpenSign();
  void ShowDistrictIcon(Ref<SVGMeshComponent> icon, int districtIndex) const;
  int DistrictCount() const;

  ScrollMode scrollMode = ScrollMode::RubberBand;
  Ref<AnimationPlayer> signAnimation;
  int currentDistrictIndexOnSign = 0;
  Ref<Camera> mainCamera;
  bool isShowing = false;
  float lastShowStateSwitchTime = -kInfinity;
  Vec3 originalCameraPosition{0};
  List<Ref<MapNavigationButton>> navigationButtons;
};
