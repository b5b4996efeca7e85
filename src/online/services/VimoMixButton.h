#pragma once

#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class MeshRenderer;
}  // namespace engine
class StartScreenCharacters;
class TouchInputParser;

/// The start screen's picture of the mix service: it slides in from the left edge once its picture has come, swells
/// under the finger, and a release on it leaves for the web-view scene on the mix's page.
class VimoMixButton : public ComponentContainer {
 public:
  enum class Size { Small = 0, Medium = 1, Large = 2 };

  static constexpr size_t kMaxPictureBytes = 4 << 20;
  static constexpr int kMaxPictureSide = 4096;  ///< Pixels.
  static constexpr float kTimeout = 20;         ///< Real seconds.

  bool inTransition = false;
  bool isInitiated = false;
  Ref<AnimationClip> buttonAnimationClip;
  Ref<AnimationPlayer> buttonAnimation;
  Ref<Node> moveTransform;  ///< Slides and scales.
  Ref<MeshRenderer> mixVisual;
  float targetPositionX = 0;
  Ref<TouchInputParser> touchInputParser;
  bool lostTouch = false;
  Vec3 originalScale{1}, targetScale{1}, pushedScale{1};
  float pushScaleModifier = 1.15f;
  float pushScaleModifierLarge = 1.05f;
  std::string onReleaseAnimTrigger = "OnRelease";
  Ref<Node> newIndicatorHolder;
  Ref<Node> newIndicatorVisual;
  Vec3 smallIndicatorLocation{2.89f, -3.32f, 0};
  Vec3 mediumIndicatorLocation{4.867f, -6.23f, 0};
  Vec3 largeIndicatorLocation{3.21f, -11.42f, 0};
  float smallIndicatorRotation = 38.33f;  ///< Degrees.
  float mediumIndicatorRotation = 38.33f;
  float largeIndicatorRotation = 53.73f;

  void Setup(std::string pictureUrl, Size size, bool showNew);
  /// Shapes the picture for its size, puts it just beyond the left edge, and has it slide in.
  void SetUpForSize(Size size);
  void SetupNewIndicator(Size size);
  Routine LoadVimoMix();

  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  Routine DownloadPicture(std::string url, Size size, bool showNew);

  Ref<StartScreenCharacters> startScreenCharacters;
};
