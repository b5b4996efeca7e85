#pragma once

#include "objects/PlaysetObject.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

/// A button that works for as long as it is held.
class HoldButton : public PlaysetObject {
 public:
  PlayRandomClip startSound;
  PlaySoundLoop onHoldSound;
  PlayRandomClip stopSound;
  Ref<Node> objectActiveWhenHeld;

  Event<> HoldButtonOnHold;  ///< In every frame in which the finger rests.
  Event<> HoldButtonOnRelease;

  void OnCreate() override;
  void OnPick(const VTouch& touch, bool inside) override;
  void OnHold(const VTouch& touch, bool inside) override;
  void OnRelease(const VTouch& touch, bool inside) override;
  void OnForceRelease(const VTouch& touch, bool inside) override;

 private:
  void LetGo();

  bool isDown_ = false;
};
