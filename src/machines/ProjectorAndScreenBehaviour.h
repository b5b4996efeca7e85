#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class SceneLamp;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A projector with a roll-down screen: a tap on either lowers the screen and then shows the picture and lights the
/// lamp, and the next tap takes the picture away and rolls the screen up. Its lamp keeps whether it is on.
class ProjectorAndScreenBehaviour : public Behaviour {
 public:
  Ref<TouchInputParser> projectorTouchParser, screenTouchParser;
  Ref<MeshAnimator> curtain;  ///< Frame 0 rolled up, the last fully down.
  Ref<Node> screen;           ///< The picture.
  Ref<ParticleSystem> projectorLightParticles;
  Ref<Node> buttonOn, buttonOff;
  PlayRandomClip onTapSound, onCurtainDownSound, onCurtainUpSound;
  float delayBeforeEnableScreen = 0;  ///< Seconds.
  float delayAfterDisableScreen = 0;  ///< Seconds.
  Ref<SceneLamp> projectorLight;      ///< By default the lamp on its node.

  bool IsTurnedOn() const;
  Routine TurnOn(bool silently);
  Routine TurnOff(bool silently);
  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void EnableTouchParsers(bool enable);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnEditorValidate() override;

 private:
  void ShowButton(bool on);
  void Roll(int frame);
};
