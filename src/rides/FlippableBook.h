#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class TouchInputParser;
struct VTouch;

/// An open picture book: a tap on a page turns it that way, one spread at a time.
class FlippableBook : public Behaviour {
 public:
  Ref<TouchInputParser> leftTouch, rightTouch;
  Ref<MeshAnimator> leftAnimator, rightAnimator;          ///< Frame n is spread n.
  Ref<MeshAnimator> leftFlipAnimator, rightFlipAnimator;  ///< The page turning right, and left.
  std::array<int, 2> flipFrames{};  ///< Frames of a turn at which the uncovered page and the landed one change.
  PlayRandomClip flipLefSound, flipRightSound;

  bool IsTurning() const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void FlipLeft(const VTouch& touch, bool inside);
  void FlipRight(const VTouch& touch, bool inside);
  void StartTurn(int direction, Ref<MeshAnimator> turning, PlayRandomClip& sound);
  Routine SwitchPages(int direction, Ref<MeshAnimator> turning);
  void SetBusy(bool busy);
};
