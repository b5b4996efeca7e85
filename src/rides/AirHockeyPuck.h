#pragma once

#include "presentation/sound/PlayRandomClip.h"

class PlaysetObject;

/// The air-hockey puck: it clicks against the table's edges, and stays out of containers while it slides.
class AirHockeyPuck : public Behaviour {
 public:
  PlayRandomClip topSound, bottomSound, leftRightSound;
  Ref<PlaysetObject> owner;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnTopBounce(Ref<PlaysetObject> object);
  void OnBottomBounce(Ref<PlaysetObject> object);
  void OnLeftRightBounce(Ref<PlaysetObject> object);
};

/// An air-hockey paddle: it knocks whenever it pushes something on the ice.
class AirHockeyPaddle : public Behaviour {
 public:
  PlayRandomClip pushSound;
  Ref<PlaysetObject> owner;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnPush(Ref<PlaysetObject> pusher);
};
