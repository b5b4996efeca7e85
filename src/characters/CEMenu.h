#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "graphics/svg/SVGMeshResource.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine
class CEDragOrigin;
class CEMenuAnalyticsFacade;
class CEMenuAudioFacade;
class LoadingManager;
class SidewalkController;

/// The bar at the bottom of the screen from which expressions are dragged onto faces. Its node also carries a
/// `CEMenuAnalyticsFacade` and a `CEMenuAudioFacade`.
class CEMenu : public Behaviour {
 public:
  struct ExpressionIconConfig {
    SVGMeshResource::Reference Icon;
    CharacterExpression Expression = CharacterExpression::Neutral;
    std::string RemoteConfigFlag;  ///< When not empty, the icon shows only while this switch is on.
  };

  Ref<UiRect> Mover;
  Ref<UiRect> OpenButton, CloseButton;  ///< Content binds them to `Open` and `Close`.
  Ref<UiRect> PackPanelTemplate;        ///< A page with one `CEDragOrigin`.
  List<ExpressionIconConfig> EmojiConfigs;
  ExpressionIconConfig ResetIconConfig;  ///< Ends every page.
  Ref<UISvgAnimator> OpenCloseButton;
  Ref<MeshAnimationAsset> OpenAnimation, CloseAnimation, OnboardingAnimation;
  Ref<UiImage> PageIndicatorTemplate;

  Event<> OnOpen, OnClose;

  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  /// Leftwards is to the next page. Tells whether the page changed.
  bool Swipe(bool left);
  bool IsRunningSwipeAnimation() const;
  void DisplayActivePanel(bool atOnce);

  /// The bar stays away while any source wants it hidden.
  void SetEntryPointHidden(bool hidden, const std::string& source);
  void SetEntryPointHiddenFromOnboarding(bool hidden);
  static bool IgnoreExpression(const ExpressionIconConfig& config);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  struct ExpressionPackPanel {
    Ref<UiRect> Rect;
    Ref<UiImage> Indicator;
    List<Ref<CEDragOrigin>> DragOrigins;  ///< The reset icon last.

    void SwipeAnimation(bool left) const;
    void SetVisible(bool visible) const;
  };

  void BuildPages();
  void AddPage(List<ExpressionIconConfig> icons, float iconScale);
  void Introduce();
  Vec2 ClosedPosition() const;
  void Slide(Vec2 target, float duration, Ease ease);
  bool IsCoolingDown() const;
  void OnInsetsApplied(Vec2 offsetMin, Vec2 offsetMax);
  void OnSideWalkOpen();
  void OnSideWalkClose();
  void HDEditModeChanged(bool active);
  void SceneFadedOut();

  Ref<CEMenuAnalyticsFacade> analyticsFacade_;
  Ref<CEMenuAudioFacade> audioFacade_;
  Ref<SidewalkController> sideWalkController_;
  Ref<LoadingManager> loadingManager_;
  List<ExpressionPackPanel> expressionPackPanels_;
  int currentPackIndex_ = 0;
  bool open_ = false;
  bool entryPointHidden_ = false;
  Table<std::string, bool> entrypointStateRequests_;
  Tween moverTween_;
  float moveStartTime_ = -kInfinity, swipeStartTime_ = -kInfinity;
  float bottomSafeAreaOffset_ = 0;
};
