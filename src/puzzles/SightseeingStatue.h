#pragma once

#include "graphics/animation/IMeshAnimatorDelegate.h"
#include "placement/SceneBlocker.h"
#include "presentation/sound/PlayRandomClip.h"

class TouchInputParser;
struct VTouch;

/// A statue whose touch points, tapped in the right order, open it on a hidden shelf; tapping it again closes it.
class SightseeingStatue : public Behaviour, public NimbEngine::IMeshAnimatorDelegate {
 public:
  enum class State : uint8_t { CLOSED, TRANSITION_TO_CLOSED, TRANSITION_TO_OPEN, OPEN };

  struct TouchPoint {
    Ref<TouchInputParser> _touchParser;
    PlayRandomClip _sound;
  };

  static constexpr int kAllowedShelfTouches = 11;

  List<int> _tapOrder;  ///< Touch-point numbers, in the order to tap them.
  List<TouchPoint> _touchPoints;
  List<Ref<MeshAnimator>> _animators;  ///< Forwards opens, backwards closes. The first tells when it stops.
  Ref<TouchInputParser> _closeArea;
  SceneBlocker _shelfBlocker;  ///< Keeps things off the shelf while it is shut.
  Ref<Node> _shelfBlockerParent;
  PlayRandomClip _openSound, _closeSound;

  int _tapAmount = 0;
  State _state = State::CLOSED;
  Ref<TouchInputParser> _shelfTouchBlocker;  ///< Swallows touches on the shut shelf.

  void TouchPointTapped(int index);
  void CloseAreaTapped(const VTouch& touch, bool inside);

  void OnMeshAnimatorFrame(Ref<MeshAnimator>) override {}
  void OnMeshAnimatorPlay(Ref<MeshAnimator>) override {}
  void OnMeshAnimatorStop(Ref<MeshAnimator> animator) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void SetTouchPointAreas(bool alternative);
  void ShowShelf(bool open);
};
